#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

namespace tarvix::runner {

// For the start-up benchmarks: reports the first painted frame of a screen the user works with
// (the login screen or a shell), not the empty window the engine shows before them. The line
// carries the time since the process began, the wall clock (so a script can time from before
// the process started) and the peak memory so far. With kapat the program then quits.
// TARVIX_ILK_KARE selects it: "cik" reports and quits, "bildir" reports and runs on.
class IlkKareOlcer : public QObject {
public:
    // Null unless the environment asks for it.
    static IlkKareOlcer *ortamdan(const QElapsedTimer &saat, QObject *ust);

    IlkKareOlcer(const QElapsedTimer &saat, bool kapat, QObject *ust = nullptr);

    // Object names of the screens that count as the first frame.
    static const QStringList &ekranlar();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void raporla(const QString &ekran);

    QElapsedTimer saat_;
    bool kapat_;
    bool bitti_ = false;
};

} // namespace tarvix::runner
