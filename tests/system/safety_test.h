// The ground of the tests that put the whole program under strain. They cannot foresee its boxes, so the
// clerk agrees to everything and the messages are kept.
#pragma once

#include "tests/driver/trading_test.h"

#include <QProcess>

#include <random>

namespace zumis::test {

/// The same seed gives the same choices with every compiler.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int between(int least, int most) { return least + static_cast<int>(engine_() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    template <class List>
    auto& oneOf(List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937 engine_;
};

/// ZUMIS_SEED where that is set, to try other runs or to repeat one.
unsigned seedOr(unsigned usual);

MATCHER_P(says, words, "") {
    return arg.contains(words);
}

class AgreeingClerk : public Boxes {
public:
    void message(const QString&, const QString& text) override { messages << text; }
    bool confirm(const QString& text) override;
    std::optional<QString> input(const QString&, const QString& prompt, const QString& initial, bool,
                                 bool) override;
    int run(QDialog&) override { return 0; }

    /// The messages since the last call, as one text.
    QString heard() { return std::exchange(messages, {}).join(u'\n'); }

    QStringList messages;
    /// What happens elsewhere while the next question stands on the screen.
    Handler whileAsked;
};

class SafetyTest : public TradingTest {
protected:
    ~SafetyTest() override;

    FormDriver shipments() { return open("銷貨出貨單作業"); }
    /// An unsaved shipment to C1 of 4 BOLT and 10 NUT: 140 and 7 of tax.
    FormDriver startShipment();
    /// The collection form, on a shipment of March 2024.
    FormDriver collectionOf(const QString& number);
    static bool isEditing(const FormDriver& form);

    /// Starts the program anew on another database.
    void workOn(const QString& database);
    /// Runs the current test again in a process of its own, with this program folder's settings and key.
    /// There `colleagueNumber()` is `number`, and the program is at work on `database`.
    std::unique_ptr<QProcess> startColleague(int number, const QString& database);
    /// 0 in the process that the test runner started.
    static int colleagueNumber();
    /// A line from a colleague to the test that started it; it arrives even when the process dies next.
    static void tell(const QString& line);
    /// Of a colleague's output, what followed `word` on the lines that it told.
    static QStringList told(const QString& output, const QString& word);

    AgreeingClerk clerk;

private:
    void SetUp() override;
};

} // namespace zumis::test
