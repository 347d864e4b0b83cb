#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

namespace tarvix::runner {

// For the start-up benchmarks: reports the first painted frame of a screen the user works with
// (the login screen or a shell), not the empty window the engine shows before them, and on the
// login screen also the first frame at whose end a typed key lands in a text field: the
// window's focus widget is a field, shown, enabled and editable (its entrance may still be
// playing). Each line carries the time since the process began, the wall clock (so a script can
// time from before the process started) and the peak memory so far. With kapat the program then
// quits, once both are out (or the field has not taken the keys within kYazmaBeklemesiMs of the
// first frame). TARVIX_ILK_KARE selects it: "cik" reports and quits, "bildir" reports and runs on.
class IlkKareOlcer : public QObject {
public:
    // Null unless the environment asks for it.
    static IlkKareOlcer *ortamdan(const QElapsedTimer &saat, QObject *ust);

    IlkKareOlcer(const QElapsedTimer &saat, bool kapat, QObject *ust = nullptr);

    // Object names of the screens that count as the first frame.
    static const QStringList &ekranlar();
    static constexpr int kYazmaBeklemesiMs = 5000;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void raporla(const char *satir, const QString &ekran);
    void bitir();

    QElapsedTimer saat_;
    bool kapat_;
    bool bitti_ = false;
    bool yazmaBekleniyor_ = false; // the first frame was the login screen's
    bool yazmaBitti_ = false;
    int yazilan_ = 0; // lines printed
};

} // namespace tarvix::runner
