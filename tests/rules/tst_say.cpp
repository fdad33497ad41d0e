/*
 * Checks how a Say becomes Finnish text and how two Says compare. finnish_data pairs built Says
 * with their expected text, and finnish fills and compares each row. equality checks that the same
 * wording with the same value matches, while a changed value, or the same text added another way,
 * does not.
 */
#include "common/Say.h"

#include <QTest>

Q_DECLARE_METATYPE(Say)

// A shown text's Finnish form is the wording with its values, filled once and in order.
class TstSay : public QObject
{
    Q_OBJECT
private slots:
    void finnish_data()
    {
        QTest::addColumn<Say>("say");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fixed") << Say("Ei sinulla ole varaa") << QStringLiteral("Ei sinulla ole varaa");
        QTest::newRow("number with a comma") << Say("Sait %1 kg").number(1.5) << QStringLiteral("Sait 1,5 kg");
        // The product can carry binary noise in its last digits; the shown text still reads 3,612.
        QTest::newRow("noise never shown") << Say("%1 kg").number(1204 * 0.001 * 3) << QStringLiteral("3,612 kg");
        QTest::newRow("values in their places") << Say("%2 ja %1").own(QStringLiteral("A")).number(2)
                                                << QStringLiteral("2 ja A");
        // The filled-in name is not scanned again, so its own %2 %1 stays as written.
        QTest::newRow("a name holding a placeholder stays") << Say("%1 voitti %2").own(QStringLiteral("%2 %1")).number(7)
                                                            << QStringLiteral("%2 %1 voitti 7");
        QTest::newRow("nested wording") << Say("Sarja: %1").text(Say("Kylä Sarja"))
                                        << QStringLiteral("Sarja: Kylä Sarja");
        // A % with no digit after it is left as it stands.
        QTest::newRow("percent without value") << Say("100 %1 %").number(5) << QStringLiteral("100 5 %");
    }
    void finnish()
    {
        QFETCH(Say, say);
        QFETCH(QString, expected);
        QCOMPARE(say.finnish(), expected);
    }

    void equality()
    {
        QVERIFY(Say("%1 kg").number(1) == Say("%1 kg").number(1));
        QVERIFY(Say("%1 kg").number(1) != Say("%1 kg").number(2));
        // Equal text is not enough: a value given by own differs from the same text given by
        // number.
        QVERIFY(Say("%1").own(QStringLiteral("1")) != Say("%1").number(1));
    }
};

QTEST_GUILESS_MAIN(TstSay)
#include "tst_say.moc"
