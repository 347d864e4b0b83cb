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
    ayarla(panel == panel_ ? SagPanel::yok : panel);
    return panel_;
}

SagPanel SagPanelDurumu::kapat() {
    ayarla(SagPanel::yok);
    return panel_;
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
