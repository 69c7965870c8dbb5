/*
 * Prints the customer and supplier reports from their forms and checks the caught text, or the
 * codes scanned from the page image. The constructor stores two customers and one supplier with
 * the same name and address, so the numbers and counts tell whose rows were printed.
 */
#include "tests/driver/program_test.h"
#include "tests/support/outside_tools.h"
#include "tests/support/report_catcher.h"

namespace zumis::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PartnerReports : public ProgramTest {
protected:
    PartnerReports() {
        setSetting("SYSCOM", "精工螺絲股份有限公司");
        for (const auto& [number, type] : {std::pair{"101", "0"}, {"102", "0"}, {"S1", "A"}})
            insert("jsacustm", {{"custno", number},
                                {"custtype", type},
                                {"custpay", 31},
                                {"custname", "大成五金股份有限公司"},
                                {"custadd", "高雄市岡山區本工路17號"},
                                {"custcontact", "林小姐"},
                                {"custtel1", "07-6221234"}});
    }

    // Choosing the format must come before the button that prints it. The pictures are saved under
    // the format's name.
    std::string print(FormDriver& form, const QString& format) {
        form.enter({{"CBQRD", format}}).press("BtnRfh");
        reports.savePictures(format);
        return reports.text();
    }

    ReportCatcher reports;
};

TEST_F(PartnerReports, CustomersPrintAsAListLabelsAndAnEnvelope) {
    auto form = open("客戶主檔編輯")
                    .press("BtnAppendAllToMtBar")
                    .enter({{"Ed1Cuname", "王經理"}, {"Ed1ADD", "台南市中正路1號"}});
    EXPECT_THAT(print(form, "客戶清單"),
                HasSubstr("102\t大成五金股份有限公司\t林小姐\t07-6221234\t高雄市岡山區本工路17號\n"));
    // The tab between the two addresses shows that the customers' labels stand side by side.
    EXPECT_THAT(print(form, "客戶地址標籤"),
                HasSubstr("高雄市岡山區本工路17號\t高雄市岡山區本工路17號\n大成五金"));
    EXPECT_THAT(print(form, "客戶信封"), HasSubstr("台南市中正路1號\n王經理"));
    print(form, "客戶條碼標籤");
    EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("101", "102"));

    // The item's category holds the customer's number 101, which puts it on that customer's
    // product list.
    insert("jsaitemm", {{"itemno", "BOLT"}, {"itemno2", "101"}});
    EXPECT_THAT(print(form, "客戶產品清單"), HasSubstr("1\tBOLT"));
}

TEST_F(PartnerReports, SuppliersPrintAsAListAndLabels) {
    auto form = openHidden("FsaSuppEdit").press("BitBtn4");
    EXPECT_THAT(print(form, "廠商清單"), HasSubstr("共 1 家"));
    EXPECT_THAT(print(form, "廠商地址標籤"),
                HasSubstr("高雄市岡山區本工路17號\n大成五金股份有限公司\n林小姐"));
    print(form, "廠商條碼標籤");
    // A supplier's barcode carries 15 before the number; the customers' codes above are the bare
    // numbers.
    EXPECT_THAT(scannedFrom(reports.image()), ElementsAre("15S1"));
}

} // namespace
} // namespace zumis::test
