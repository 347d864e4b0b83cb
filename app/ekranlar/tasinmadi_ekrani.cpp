/*
 * Shows one centred YerTutucuKarti for the route and passes questions about caption, module label
 * and icon on to that card.
 */
#include "app/ekranlar/tasinmadi_ekrani.h"

#include "app/ekranlar/yer_tutucu_karti.h"

namespace tarvix {

static_assert(TasinmadiEkrani::kGenislik == YerTutucuKarti::kGenislik);

// rota_ is declared before kart_, so the card is given the route already moved in; with the
// members swapped it would read a string not yet constructed.
TasinmadiEkrani::TasinmadiEkrani(Kapsayici &kapsayici, QString rota, QWidget *ust)
    : QWidget(ust), rota_(std::move(rota)), kart_(new YerTutucuKarti(kapsayici, rota_, this)) {
    yerTutucuKartiniOrtala(this, kart_);
}

QString TasinmadiEkrani::baslik() const {
    return kart_->baslik();
}

QString TasinmadiEkrani::modulEtiketi() const {
    return kart_->modulEtiketi();
}

QString TasinmadiEkrani::ikonSvg() const {
    return kart_->ikonSvg();
}

} // namespace tarvix
