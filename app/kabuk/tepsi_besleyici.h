#pragma once

#include "app/kabuk/tepsi.h"

#include <QPointer>

namespace tarvix {

class Kapsayici;

// The main shell's side of the tray: builds the snapshot of the signed-in user from the reminder
// inbox, the unread team messages and the marketplace alerts with their preferences, hands it over whenever
// one of them changes, and carries out the menu's actions inside the session. Going (sign-out) it hands over
// the empty snapshot.
class TepsiBesleyici final : public TepsiOturumu {
    Q_OBJECT
public:
    TepsiBesleyici(Kapsayici &oturum, Tepsi &tepsi, QObject *ust = nullptr);
    ~TepsiBesleyici() override;

    TepsiBilgisi bilgi() const;

    void git(const QString &rota) override;
    void teamsAc() override;
    void zilAc() override;
    QCoro::Task<> hatirlatmayiAc(TepsiHatirlatmasi hatirlatma) override;
    QCoro::Task<> hatirlatmalariOku() override;
    QCoro::Task<> pyAc(PyBildirim bildirim) override;
    QCoro::Task<> pyTumunuOku() override;
    void pyTercihAyarla(PyTercih tercih) override;

private:
    void guncelle();

    Kapsayici &oturum_;
    QPointer<Tepsi> tepsi_;
};

} // namespace tarvix
