/*
 * Tests the basic value types and helpers: fixed-point amounts, number and date formats, text
 * measured in characters, sealed secrets and folders. Most tests are tables of inputs with exact
 * results, chosen at the edge where a plausible shortcut goes wrong. They need no database; the
 * last two steer the code through environment variables, which it must read afresh at each call.
 */
#include "platform/core/errors.h"
#include "platform/core/number_format.h"
#include "platform/core/program_folder.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "platform/core/value.h"
#include "tests/support/printers.h"
#include "tests/support/private_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zumis {
namespace {

TEST(Currency, RoundsHalfAwayFromZero) {
    EXPECT_EQ((2.5_c).rounded(), 3);
    EXPECT_EQ((-2.5_c).rounded(), -3);
    EXPECT_EQ((1.005_c).rounded(2), 1.01_c);
    // The exact product 0.00005 lies halfway between two amounts of four decimals and is rounded
    // up to 0.0001.
    EXPECT_EQ(0.0005_c * 0.1_c, 0.0001_c);
    EXPECT_EQ(Currency(-2) / 3, -0.6667_c);
    // 1000 * 100 / 105 is 952.38095, which becomes 952.381 at four decimals.
    EXPECT_EQ((1000_c).mulDiv(100, 105), 952.381_c);
    EXPECT_EQ((-2.7_c).ceiling(), -2);
    EXPECT_EQ((-2.7_c).integerPart(), -2);
}

TEST(Currency, IsExactToTheLastDigitAndRaisesBeyondIt) {
    EXPECT_EQ((922337203685477.5806_c + 0.0001_c).toString(), "922337203685477.5807");
    // The result fits, but the product of the two scaled numbers, 3e11 * 3e11, exceeds 64 bits, so
    // the intermediate value must be wider. The product 1.2e15 below is beyond the range itself
    // and must raise.
    EXPECT_EQ(30000000_c * 30000000_c, 900000000000000_c);
    EXPECT_THROW(922337203685477.5807_c + 0.0001_c, Error);
    EXPECT_THROW(40000000_c * 30000000_c, Error);
    EXPECT_THROW(1_c / 0, Error);
    for (const QString text :
         {"", "-", ".", "1.2.3", "1,234", "1e3", "99999999999999999999999999999999999999999"})
        EXPECT_FALSE(Currency::parse(text)) << text.toStdString();
    // Surrounding spaces and a missing leading zero are accepted, and half a unit is rounded away
    // from zero.
    EXPECT_EQ(Currency::parse(u" -.00005 "), -0.0001_c);
}

TEST(Currency, TextIsRoundedOnceToTheDecimalsAskedFor) {
    // Rounding 0.04995 to four decimals first would give 0.05 and then 0.1; rounded once it is 0.
    // The same trap lies in 2.49995, which must give 2, not 3.
    const std::tuple<QString, int, Currency> cases[] = {
        {"0.04995", 1, 0},       {"-0.04995", 1, 0}, {"0.05", 1, 0.1_c},           {"0.0499999999", 1, 0},
        {"2.49995", 0, 2},       {"2.5", 0, 3},      {"1.234549999", 4, 1.2345_c}, {"1.23455", 4, 1.2346_c},
        {"12.345", 9, 12.345_c},
    };
    for (const auto& [text, decimals, number] : cases) {
        EXPECT_EQ(Currency::parse(text, decimals), number) << text.toStdString() << " " << decimals;
        EXPECT_EQ(Value(text).num(decimals), number) << text.toStdString();
    }
    EXPECT_EQ(Value("0.49995").integer(), 0);
}

TEST(NumberMasks, FormatAsDesigned) {
    // A mask may have sections for positive, negative and zero values; the negative one supplies
    // its own brackets, so no minus is added. An amount that rounds to zero loses its sign, as
    // -0.4 does. The percent sign is mere text: 12 stays 12.
    const std::tuple<QString, Currency, QString> cases[] = {
        {"#,###,###,##0", 1234567.5_c, "1,234,568"},
        {"#,##0.00", -0.005_c, "-0.01"},
        {"#,##0", -0.4_c, "0"},
        {"#,###.##", 0, ""},
        {"0.0##", 2.5_c, "2.5"},
        {"000", 7, "007"},
        {"$#,##0;(#,##0);-", -1200, "(1,200)"},
        {"$#,##0;(#,##0);-", 0, "-"},
        {"0.#%", 12, "12%"},
        {"", 12.50_c, "12.5"},
    };
    for (const auto& [mask, value, text] : cases)
        EXPECT_EQ(formatNumber(mask, value), text) << mask.toStdString();
}

TEST(Dates, MonthUnlessAfterAnHour) {
    const QDateTime moment({2024, 3, 5}, {14, 7, 9});
    EXPECT_EQ(formatDate("yyyy/mm/dd hh:mm:ss", moment), "2024/03/05 14:07:09");
    // Without an hour before it mm is the month, so this gives 03 and the seconds 09. After hh or
    // h it means minutes.
    EXPECT_EQ(formatDate("mmss", moment), "0309");
    EXPECT_EQ(formatDate("YYMM m/d h:m", moment), "2403 3/5 14:7");
    EXPECT_EQ(parseDateTime("2024/3/5 14:07:09"), moment);
    // An impossible day is refused instead of rolling over into March.
    EXPECT_FALSE(parseDateTime("2024/2/30"));
    EXPECT_FALSE(parseDateTime("20240305"));
}

TEST(Text, CutsAtWholeCharacters) {
    // A Chinese character takes two bytes in Big5, so A許 uses three of the four. The next
    // character would need two more and is left out whole.
    EXPECT_EQ(big5Left("A許功蓋", 4), "A許");
    EXPECT_EQ(big5Length(u"A許𠀀"), 5);
    EXPECT_EQ(leftCharacters("a𠀀b", 2), "a𠀀");
    // 𠀀 lies beyond U+FFFF and is stored as two units, the first of which is smaller than Ａ. The
    // comparison must therefore go by code point, not by unit.
    EXPECT_LT(compareText(u"Ａ", u"𠀀"), 0);
    EXPECT_FALSE(occursIn("", "abc"));
}

TEST(Secrets, OpenOnlyWithTheirOwnKey) {
    const QTemporaryDir here, there;
    qputenv("ZUMIS_HOME", here.path().toUtf8());
    const QString sealed = seal("密碼 1");
    EXPECT_EQ(unseal(sealed), "密碼 1");
    EXPECT_TRUE(test::onlyTheUserMayRead(here.filePath("ZuMis.key")));
    qputenv("ZUMIS_HOME", there.path().toUtf8());
    // Creates a key in the second home, so that the next line tests a wrong key and not merely an
    // absent one.
    seal("makes another key");
    EXPECT_FALSE(unseal(sealed));

    const QString hash = hashPassword("PW");
    EXPECT_TRUE(passwordMatches("PW", hash));
    EXPECT_FALSE(passwordMatches("PW2", hash));
    // An account without a stored hash must not be opened by an empty password.
    EXPECT_FALSE(passwordMatches("", ""));
}

// Exports land where the clerk keeps files: the user's documents folder, which on Windows lies in the user's
// profile, and never the program folder, where nobody looks.
TEST(Folders, ExportsGoToTheUsersDocumentsUnlessAnotherFolderIsNamed) {
    // The variable is kept and put back below, because other tests in the same process may depend
    // on it. The user's own folder has to be asked for while it is unset.
    const QByteArray named = qgetenv("ZUMIS_DOCUMENTS");
    qunsetenv("ZUMIS_DOCUMENTS");
    const QString own = documentsFolder();
    const QTemporaryDir other;
    qputenv("ZUMIS_DOCUMENTS", QFile::encodeName(other.filePath("exports")));
    EXPECT_EQ(documentsFolder(), QDir::toNativeSeparators(other.filePath("exports") + u'/'));
    qputenv("ZUMIS_DOCUMENTS", named);

    EXPECT_TRUE(QFileInfo(own).isDir()) << own.toStdString();
    EXPECT_FALSE(own.startsWith(programFolder())) << own.toStdString();
#ifdef Q_OS_WIN
    EXPECT_EQ(own.toLower(),
              QDir::toNativeSeparators(qEnvironmentVariable("USERPROFILE") + "/Documents/").toLower());
#else
    EXPECT_TRUE(own.startsWith(QDir::homePath() + u'/')) << own.toStdString();
#endif
}

} // namespace
} // namespace zumis
