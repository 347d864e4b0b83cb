#pragma once

// The idefix products of the stand-in ("/kanal-idefix/urunler" and its writes), registered with
// the marketplace module, and the submission of new products (idefix_gonder.cpp), which adds to
// the same pool.

#include <QString>

#include <memory>
#include <optional>

namespace tarvix::demo {
class DemoSunucu;
namespace pazaryeri {

// What the submission routes see of the listings: a card's listing and the pool they add to.
class IdfUrunHavuzu {
public:
    virtual ~IdfUrunHavuzu() = default;
    struct Mevcut {
        QString durum; // the pool or listing status
        bool envanterde = false;
    };
    virtual std::optional<Mevcut> mevcut(qint64 kart) = 0;
    // A submitted product joins the pool under review (a refused one of the card goes again).
    virtual void havuzaEkle(qint64 kart, const QString &gorsel) = 0;
};

void idefixUrunKaydet(DemoSunucu &sunucu);
void idefixGonderKaydet(DemoSunucu &sunucu, std::shared_ptr<IdfUrunHavuzu> havuz);

} // namespace pazaryeri
} // namespace tarvix::demo
