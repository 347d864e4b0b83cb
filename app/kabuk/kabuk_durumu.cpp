#include "app/kabuk/kabuk_durumu.h"

#include "app/core/yerel_ayar.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

QString sagPanelMetni(SagPanel panel) {
    switch (panel) {
    case SagPanel::yok:
        return QStringLiteral("SagPanel.yok");
    case SagPanel::asistan:
        return QStringLiteral("SagPanel.asistan");
    case SagPanel::teams:
        return QStringLiteral("SagPanel.teams");
    }
    return QString();
}

SagPanelDurumu::SagPanelDurumu(Kapsayici &kapsayici) : QObject() {
    cikistaKapat(kapsayici, this, [this] { kapat(); });
}

SagPanel SagPanelDurumu::degistir(SagPanel panel) {
    sorVeAyarla(panel == panel_ ? SagPanel::yok : panel);
    return panel_;
}

SagPanel SagPanelDurumu::kullaniciKapat() {
    sorVeAyarla(SagPanel::yok);
    return panel_;
}

SagPanel SagPanelDurumu::kapat() {
    ayarla(SagPanel::yok);
    return panel_;
}

void SagPanelDurumu::kapanisBekcisiKur(SagPanel hangisi, QObject *sahip, KapanisSorusu sor) {
    bekciPaneli_ = hangisi;
    bekciSahibi_ = sahip;
    bekci_ = std::move(sor);
}

void SagPanelDurumu::sorVeAyarla(SagPanel panel) {
    if (panel == panel_)
        return;
    if (panel_ != bekciPaneli_ || !bekciSahibi_ || !bekci_) {
        ayarla(panel);
        return;
    }
    // The answer may come after other moves: it applies only while the panel that asked is
    // still the one shown, so a late "yes" never closes a panel opened since.
    const SagPanel soran = panel_;
    QPointer<SagPanelDurumu> ben(this);
    bekci_([ben, soran, panel] {
        if (ben && ben->panel_ == soran)
            ben->ayarla(panel);
    });
}

void SagPanelDurumu::ayarla(SagPanel panel) {
    if (panel == panel_)
        return;
    panel_ = panel;
    Q_EMIT degisti(panel_);
}

std::unique_ptr<KenarDar> KenarDar::olustur(Kapsayici &) {
    return std::make_unique<KenarDar>(YerelAyar::instance());
}

KenarDar::KenarDar(YerelAyar &ayar, QObject *ust) : QObject(ust), ayar_(ayar), dar_(ayar.kenarDar()) {}

void KenarDar::degistir() {
    ayarla(!dar_);
}

void KenarDar::ayarla(bool dar) {
    const bool farkli = dar != dar_;
    dar_ = dar;
    if (farkli)
        Q_EMIT degisti(dar_);
    // The settings object takes the value at once and writes the file in the background; the
    // task may be let go.
    ayar_.kenarDarAyarla(dar);
}

void AramaIstegi::iste() {
    ++sayac_;
    Q_EMIT degisti(sayac_);
}

} // namespace tarvix
