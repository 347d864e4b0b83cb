/*
 * Paints a star from two sources: the bootstrap's answer in izleme_ and, after a click, the
 * clicked value in iyimser_, which wins while it is set. degistir sets iyimser_ and starts the
 * write, the bootstrap is reloaded on success, and yenile drops iyimser_ once the two agree.
 */
#include "app/teams/teams_favori_dugmesi.h"

#include "app/core/tema.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_palet.h"
#include "app/teams/teams_repository.h"

#include <QPainter>
#include <QPointer>

namespace tarvix::teams {

TeamsFavoriDugmesi::TeamsFavoriDugmesi(Kapsayici &kapsayici, QString hedefTuru, qint64 hedefId, QWidget *ust)
    : QAbstractButton(ust), kapsayici_(kapsayici), hedefTuru_(std::move(hedefTuru)), hedefId_(hedefId),
      izleme_(teamsBootstrapProvider(kapsayici).izle()) {
    setObjectName(QStringLiteral("favori"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &TeamsFavoriDugmesi::yenile);
    connect(this, &QAbstractButton::clicked, this, &TeamsFavoriDugmesi::degistir);
    // The signal reports later changes only, so the first enabled state and tooltip are set here.
    yenile();
}

// Without bootstrap data the answer is false; yenile disables the button in that state.
bool TeamsFavoriDugmesi::sunucudaki() const {
    const auto &d = izleme_.durum().deger;
    return d && d->isFavorite(hedefTuru_, hedefId_);
}

bool TeamsFavoriDugmesi::favori() const {
    return iyimser_.value_or(sunucudaki());
}

// Example: the server says false and a click sets iyimser_ to true. A reload still saying false
// leaves the star filled; one saying true after the write clears iyimser_, and the server's answer
// shows from then on.
void TeamsFavoriDugmesi::yenile() {
    // While a write runs a reload that still has the old answer must not undo the click.
    if (iyimser_ && !mesgul_ && sunucudaki() == *iyimser_)
        iyimser_.reset();
    setEnabled(izleme_.durum().deger.has_value());
    setToolTip(favori() ? QStringLiteral("Favorilerden çıkar") : QStringLiteral("Favorilere ekle"));
    update();
}

void TeamsFavoriDugmesi::degistir() {
    if (mesgul_ || !isEnabled())
        return;
    const bool yeni = !favori();
    mesgul_ = true;
    iyimser_ = yeni;
    yenile();
    // The lambda captures nothing: a closure's captures would die with this temporary at the first
    // suspension, while parameters are kept in the coroutine's frame.
    [](QPointer<TeamsFavoriDugmesi> ben, QPointer<Kapsayici> k, QString tur, qint64 id,
       bool deger) -> QCoro::Task<> {
        std::exception_ptr hata;
        try {
            TeamsRepository &depo = teamsRepositoryProvider(*k);
            co_await depo.setFavorite(tur, id, deger);
        } catch (...) {
            hata = std::current_exception();
        }
        // The session may have ended while the write ran: its lists went with it.
        if (!hata && k)
            teamsBootstrapProvider(*k).yenile();
        if (!ben)
            co_return;
        if (hata) {
            ben->iyimser_.reset();
            bildir(ben, hataMetni(hata));
        }
        // Cleared before yenile, which keeps iyimser_ for as long as mesgul_ is set.
        ben->mesgul_ = false;
        ben->yenile();
    }(this, QPointer<Kapsayici>(&kapsayici_), hedefTuru_, hedefId_, yeni);
}

void TeamsFavoriDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.45);
    const bool dolu = favori();
    ikonCiz(p, QRectF(rect()), Ikon{0xf005, dolu ? IkonStili::Dolu : IkonStili::Cizgi}, 20,
            QColor::fromRgba(dolu ? palet::kFavori : Tema::Palet::gri400));
}

} // namespace tarvix::teams
