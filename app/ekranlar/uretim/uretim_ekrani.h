#pragma once

// The production screen ("/uretim" and its tabs): the module header with its six tabs (the last
// two open the web panel) and "Yenile", the refusal card on every tab when the summary is refused
// with 403, and the overview with its tiles, buttons and two cards. F5 and "Yenile" reload every
// production read (urTazele); a window that changed something does the same.
#include "app/ekranlar/uretim/uretim_saglayicilar.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QVBoxLayout;

namespace tarvix {

struct UrSekmeEylemleri;

class Kapsayici;

class UretimEkrani : public QWidget {
    Q_OBJECT
public:
    UretimEkrani(Kapsayici &oturum, QString sekme, QWidget *ust = nullptr);
    ~UretimEkrani() override;

    const QString &sekme() const { return sekme_; }
    // The windows the overview opens, replaceable by tests: each completes with true when it
    // changed something.
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, qint64)> receteAc;
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, qint64)> emirAc;
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &)> yeniRecete;
    std::function<QCoro::Task<bool>(QWidget *, Kapsayici &)> yeniEmir;

    void yenile();

private:
    void ciz();
    QWidget *genelKur(const UrOzet &o);
    UrSekmeEylemleri eylemler();
    QCoro::Task<> pencereAc(std::function<QCoro::Task<bool>()> ac);

    Kapsayici &oturum_;
    QString sekme_;
    UrOzetSaglayici::Izleme ozet_;
    QVBoxLayout *icerikYeri_;
    QWidget *icerik_ = nullptr;
};

} // namespace tarvix
