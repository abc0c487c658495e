// The setup rules that need no window: time limits, numbers and category statements.
#include "setup/categories.h"
#include "setup/preferences.h"

#include <QtTest>

using namespace pairlo;

class TestSetupRules : public QObject {
    Q_OBJECT
private slots:
    void gameTimeIsNormalised_data();
    void gameTimeIsNormalised();
    void numbersConvertHalfToEven_data();
    void numbersConvertHalfToEven();
    void timeLimitSteps_data();
    void timeLimitSteps();
    void categoryStatements_data();
    void categoryStatements();
};

void TestSetupRules::gameTimeIsNormalised_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quarter seconds kept") << "2:45"
                                          << "2:45";
    QTest::newRow("other seconds become :00") << "2:50"
                                              << "2:00";
    QTest::newRow("minutes over five fall back") << "7:30"
                                                 << "1:00";
    QTest::newRow("zero falls back") << "0:00"
                                     << "1:00";
    QTest::newRow("zero with seconds kept") << "0:15"
                                            << "0:15";
    QTest::newRow("empty falls back") << ""
                                      << "1:00";
    QTest::newRow("five forty-five accepted") << "5:45"
                                              << "5:45";
    QTest::newRow("two-digit minutes fall back") << "12:30"
                                                 << "1:00";
    QTest::newRow("no colon falls back") << "2.30"
                                         << "1:00";
    QTest::newRow("letter minutes fall back") << "a:30"
                                              << "1:00";
    QTest::newRow("zero minutes odd seconds become 1:00") << "0:20"
                                                          << "1:00";
}

void TestSetupRules::gameTimeIsNormalised() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(normaliseGameTime(value), expected);
}

void TestSetupRules::numbersConvertHalfToEven_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("integer");
    QTest::newRow("whole") << "3" << true << 3;
    QTest::newRow("blanks around") << "  2  " << true << 2;
    QTest::newRow("sign") << "-1" << true << -1;
    QTest::newRow("plus sign, tabs around") << "\t+3\t" << true << 3;
    QTest::newRow("signed fraction") << "-.5" << true << 0;
    QTest::newRow("half down to even") << "2.5" << true << 2;
    QTest::newRow("half up to even") << "1.5" << true << 2;
    QTest::newRow("four and a half") << "4.5" << true << 4;
    QTest::newRow("over half") << "2.6" << true << 3;
    QTest::newRow("fraction only") << ".5" << true << 0;
    QTest::newRow("trailing dot") << "4." << true << 4;
    QTest::newRow("huge stays in range") << "99999999999999" << true << INT_MAX;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "two" << false << 0;
    QTest::newRow("trailing letters") << "3x" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("point alone") << "." << false << 0;
    QTest::newRow("two points") << "1.2.3" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("exponent") << "1e2" << false << 0;
}

void TestSetupRules::numbersConvertHalfToEven() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, integer);
    const auto number = parseNumber(text);
    QCOMPARE(number.has_value(), isNumber);
    QCOMPARE(textToInteger(text), integer);
}

void TestSetupRules::timeLimitSteps_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected"); // empty: no step
    QTest::newRow("up to five") << "4:45" << true << "5:00";
    QTest::newRow("no step above five") << "5:00" << true << "";
    QTest::newRow("whole minute gets its zero") << "1:45" << true << "2:00";
    QTest::newRow("up from quarter") << "0:15" << true << "0:30";
    QTest::newRow("down from whole minute") << "1:00" << false << "0:45";
    QTest::newRow("down to the lowest") << "0:30" << false << "0:15";
    QTest::newRow("no step below a quarter") << "0:15" << false << "";
    QTest::newRow("over five cannot rise") << "5:45" << true << "";
    QTest::newRow("over five goes down") << "5:45" << false << "5:30";
}

void TestSetupRules::timeLimitSteps() {
    QFETCH(QString, label);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    QCOMPARE(stepTimeLimit(label, up).value_or(QString()), expected);
}

void TestSetupRules::categoryStatements_data() {
    using Kind = CategoryStatement::Kind;
    QTest::addColumn<QString>("item");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("excluded");
    QTest::newRow("plain") << "category=Farm Animals.farm" << Kind::Valid << "Farm Animals"
                           << "farm"
                           << "farm*.gif" << false;
    QTest::newRow("keyword in any case") << "CaTeGoRy=Fish.fish" << Kind::Valid << "Fish"
                                         << "fish"
                                         << "fish*.gif" << false;
    QTest::newRow("prefix cut to five") << "category=Long.abcdefg" << Kind::Valid << "Long"
                                        << "abcde"
                                        << "abcde*.gif" << false;
    QTest::newRow("marked prefix cut to six")
        << "category=Hidden.0abcdefg" << Kind::Valid << "Hidden"
        << "0abcde"
        << "abcde*.gif" << true;
    QTest::newRow("further dot belongs to prefix") << "category=Dots.a.b" << Kind::Valid << "Dots"
                                                   << "a.b"
                                                   << "a.b*.gif" << false;
    QTest::newRow("marker alone matches every picture") << "category=All.0" << Kind::Valid << "All"
                                                        << "0"
                                                        << "*.gif" << true;
    QTest::newRow("nine characters are no statement") << "CATEGORY=" << Kind::Other << ""
                                                      << ""
                                                      << "" << false;
    QTest::newRow("other settings are no statement") << "colour=blue.red" << Kind::Other << ""
                                                     << ""
                                                     << "" << false;
    QTest::newRow("ten characters without dot") << "CATEGORY=x" << Kind::Invalid << ""
                                                << ""
                                                << "" << false;
    QTest::newRow("empty name") << "category=.abc" << Kind::Invalid << ""
                                << ""
                                << "" << false;
    QTest::newRow("empty prefix") << "category=abc." << Kind::Invalid << ""
                                  << ""
                                  << "" << false;
}

void TestSetupRules::categoryStatements() {
    QFETCH(QString, item);
    QFETCH(CategoryStatement::Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, pattern);
    QFETCH(bool, excluded);
    const CategoryStatement statement = parseCategoryStatement(item);
    QCOMPARE(statement.kind, kind);
    if (kind != CategoryStatement::Kind::Valid)
        return;
    QCOMPARE(statement.name, name);
    QCOMPARE(statement.prefix, prefix);
    QCOMPARE(picturePattern(statement.prefix), pattern);
    QCOMPARE(isExcludedFromAll(statement.prefix), excluded);
}

QTEST_APPLESS_MAIN(TestSetupRules)
#include "test_setup_rules.moc"
