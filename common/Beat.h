#pragma once
#include <QtGlobal>
#include <algorithm>

// A repeating beat counted on a clock of milliseconds that the caller reads (a steady clock in the
// game, a hand-driven one in a test). Holding it keeps the part of the period already run, so
// holding and letting go, however often, neither adds play time nor takes any away. A beat that
// comes late is not caught up: the next one falls a whole period after it.
class Beat
{
public:
    // A fresh period from `now`.
    void start(int periodMs, qint64 now)
    {
        m_period = std::max(0, periodMs);
        m_due = now + m_period;
        m_running = true;
        m_held = false;
    }
    void stop()
    {
        m_running = false;
        m_held = false;
    }
    bool running() const { return m_running; }
    bool held() const { return m_held; }
    int period() const { return m_period; }

    // Stands still, remembering what was left of the period.
    void hold(qint64 now)
    {
        if (!m_running || m_held)
            return;
        m_left = std::max<qint64>(0, m_due - now);
        m_held = true;
    }
    // Goes on with what was left.
    void release(qint64 now)
    {
        if (!m_held)
            return;
        m_held = false;
        m_due = now + m_left;
    }

    bool due(qint64 now) const { return m_running && !m_held && now >= m_due; }
    // The beat has been taken: the next falls a period after this one, or after now when late.
    void take(qint64 now)
    {
        m_due += m_period;
        if (m_due <= now)
            m_due = now + m_period;
    }
    // Milliseconds to the next beat (what was left of the period while held).
    qint64 wait(qint64 now) const
    {
        if (m_held)
            return m_left;
        return std::max<qint64>(0, m_due - now);
    }

private:
    int m_period = 0;
    qint64 m_due = 0;
    qint64 m_left = 0;
    bool m_running = false;
    bool m_held = false;
};
