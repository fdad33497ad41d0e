/*
 * Fake dialogs, launcher and random generator record what the game shows, asks and starts, and
 * hand back scripted answers and draws. GameFixture builds a Game over its temporary folder wired
 * to these fakes. A test pushes answers and draws before the call that consumes them.
 */
#include "support/Fakes.h"

#include "core/Locations.h"

#include <QDir>
#include <QFile>
#include <QTest>

bool FakeDialogs::ask(const Say &text, const Say &title)
{
    questions << title.finnish() + QLatin1Char('|') + text.finnish();
    // With no scripted answer, every question is answered yes.
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

double FakeRnd::next()
{
    if (queue.empty()) {
        // The test is marked failed, but the rules still go on with 0.0.
        QTest::qFail("the rules drew more random numbers than the test scripted", __FILE__, __LINE__);
        return 0.0;
    }
    ++drawn;
    const double value = queue.front();
    queue.pop_front();
    return value;
}

GameFixture::GameFixture()
{
    game = std::make_unique<Game>(dir.path(), dialogs, launcher, rnd);
}

QString GameFixture::path(const QString &name) const
{
    return QDir(dir.path()).filePath(name);
}

void GameFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray GameFixture::readFile(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void pushSceneDraws(FakeRnd &rnd, const QString &paikka)
{
    const Location *place = Locations::find(paikka);
    // Six decoration draws, plus one for depth where the place draws it; a name with no location
    // gives 6.
    const int draws = (place && place->depthDrawn ? 1 : 0) + 6;
    for (int i = 0; i < draws; ++i)
        rnd.push({0.5});
}
