// The label prints of the hub's orders: a "basıldı" report to the manual label printing
// ("/kargo-etiket/basildi", another module) counts on the order's row through
// DemoPazaryeriBasimlari, so the order lists show the print. POST "/_demo/pazaryeri/etiket"
// {"ortak_etiket_yok": true} makes "ortak-etiket" refuse every order with
// "ortak_etiket_yetkisi_yok", as a channel that withdrew the common label does.
#include "demo_sunucu/demo_pazaryeri_basimlari.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/pazaryeri/pazaryeri_durumu.h"

#include <memory>

namespace tarvix::demo::pazaryeri {

namespace {

class HubBasimlari final : public DemoPazaryeriBasimlari {
public:
    explicit HubBasimlari(std::shared_ptr<Durum> d) : d_(std::move(d)) {}
    bool basildi(const QString &kanal, const QString &siparisNo) override {
        d_->hazirla();
        Siparis *s = d_->bul(kanal, siparisNo);
        if (!s)
            return false;
        ++s->etiketSayisi;
        s->etiketSon = demoSimdi().toString(Qt::ISODate);
        return true;
    }

private:
    std::shared_ptr<Durum> d_;
};

} // namespace

void etiketBasimKaydet(DemoSunucu &sunucu, std::shared_ptr<Durum> d) {
    sunucu.pazaryeriBasimlariKoy(std::make_shared<HubBasimlari>(d));
    sunucu.yol("POST", "/_demo/pazaryeri/etiket", [d](const DemoIstek &i) {
        if (i.alan("ortak_etiket_yok").is_boolean())
            d->ortakEtiketYok = i.alan("ortak_etiket_yok") == Json(true);
        return zarfBasari(Json{{"ortak_etiket_yok", d->ortakEtiketYok}});
    });
}

} // namespace tarvix::demo::pazaryeri
