/*
 * Holds the state behind the panel and turns time, pointer and clicks into signals. durumAl
 * replaces the payload and matches the countdowns and leaving cards to it by showing key; a 250 ms
 * tick then closes cards whose time is up. Closing marks the key and emits degisti at once, while
 * the action itself follows after the leave animation. Nothing here removes a card from durum_:
 * that takes a new payload, and until then the key stays marked as leaving.
 */
#include "app/bildirim/pencere/bildirim_paneli_denetleyici.h"

#include "app/bildirim/pencere/pencere_gunlugu.h"

namespace tarvix {

using Json = nlohmann::ordered_json;

namespace {

BildirimPenceresiDurumu coz(const QString &metin) {
    const QByteArray ham = metin.toUtf8();
    // The last argument turns exceptions off: bad text comes back as a discarded value, which is
    // then read as a null payload.
    const Json deger = Json::parse(ham.begin(), ham.end(), nullptr, false);
    if (deger.is_discarded())
        return BildirimPenceresiDurumu::coz(Json());
    return BildirimPenceresiDurumu::coz(deger);
}

} // namespace

BildirimPaneliDenetleyici::BildirimPaneliDenetleyici(std::unique_ptr<PanelSaati> saat, QObject *ust)
    : QObject(ust), saat_(std::move(saat)), durum_(BildirimPenceresiDurumu::coz(Json())),
      simdi_(saat_->simdi()) {}

BildirimPaneliDenetleyici::~BildirimPaneliDenetleyici() = default;

// Id "a" with sira 4 gives "a#4"; shown again with sira 5 it is "a#5", which has no countdown and
// no leaving mark yet.
QString BildirimPaneliDenetleyici::gosterimAnahtari(const ZelpaBildirim &kart) {
    return kart.id + QLatin1Char('#') + QString::number(kart.sira);
}

std::optional<KapanmaSayaci> BildirimPaneliDenetleyici::sayac(const QString &anahtar) const {
    const auto it = sayaclar_.constFind(anahtar);
    if (it == sayaclar_.constEnd())
        return std::nullopt;
    return *it;
}

void BildirimPaneliDenetleyici::sonra(int ms, std::function<void()> is) {
    saat_->sonra(ms, this, std::move(is));
}

void BildirimPaneliDenetleyici::durumAl(const QString &metin) {
    BildirimPenceresiDurumu yeni = coz(metin);
    const QDateTime simdi = saat_->simdi();

    QSet<QString> anahtarlar;
    for (const ZelpaBildirim &kart : yeni.kartlar)
        anahtarlar.insert(gosterimAnahtari(kart));
    // Only keys missing from the new payload lose their countdown, so pushing the same card again
    // does not give it more time.
    for (auto it = sayaclar_.begin(); it != sayaclar_.end();) {
        if (anahtarlar.contains(it.key()))
            ++it;
        else
            it = sayaclar_.erase(it);
    }
    for (auto it = kapananlar_.begin(); it != kapananlar_.end();) {
        if (anahtarlar.contains(*it))
            ++it;
        else
            it = kapananlar_.erase(it);
    }
    tumuKapaniyor_ = false;
    for (const ZelpaBildirim &kart : yeni.kartlar) {
        const QString anahtar = gosterimAnahtari(kart);
        // A kalici card gets no countdown, and tikla passes over cards without one.
        if (kart.kalici || sayaclar_.contains(anahtar))
            continue;
        KapanmaSayaci sayac;
        sayac.toplam = kart.sure;
        // A card that arrives under the pointer waits until the pointer leaves.
        if (!fareIceride_)
            sayac.baslangic = simdi;
        sayaclar_.insert(anahtar, sayac);
    }

    if (yeni.kartlar.isEmpty())
        zamanlayiciDurdur();
    else
        zamanlayiciBaslat();

    // Must be in place before degisti: the panel reads durum() and simdi() inside the signal.
    durum_ = std::move(yeni);
    simdi_ = simdi;
    Q_EMIT degisti();
    bildirimPenceresiYaz(
        QStringLiteral("durum: %1 kart, +%2 daha").arg(durum_.kartlar.size()).arg(durum_.fazla));
}

void BildirimPaneliDenetleyici::zamanlayiciBaslat() {
    if (zamanlayici_)
        return;
    zamanlayici_ = true;
    // Each start has its own generation, so a tick left over from an earlier run cannot carry on
    // next to the new chain.
    sonrakiTik(++zamanlayiciNesli_);
}

void BildirimPaneliDenetleyici::zamanlayiciDurdur() {
    zamanlayici_ = false;
    ++zamanlayiciNesli_; // a tick already planned finds another generation and stops
}

void BildirimPaneliDenetleyici::sonrakiTik(int nesil) {
    sonra(kTikMs, [this, nesil] {
        if (!zamanlayici_ || nesil != zamanlayiciNesli_)
            return;
        tikla();
        // Checked again because tikla emits degisti, and a receiver may stop or restart the timer
        // meanwhile.
        if (zamanlayici_ && nesil == zamanlayiciNesli_)
            sonrakiTik(nesil);
    });
}

void BildirimPaneliDenetleyici::tikla() {
    const QDateTime simdi = saat_->simdi();
    // Under the pointer no card is closed, but the ticks still count, so the relative times keep
    // moving.
    if (!fareIceride_) {
        // A copy: closing rebuilds, and a rebuild must not pull the list from under the loop.
        const QList<ZelpaBildirim> kartlar = durum_.kartlar;
        for (const ZelpaBildirim &kart : kartlar) {
            const QString anahtar = gosterimAnahtari(kart);
            const auto it = sayaclar_.constFind(anahtar);
            if (it == sayaclar_.constEnd() || kapananlar_.contains(anahtar))
                continue;
            if (it->kalan(simdi) <= std::chrono::milliseconds(0))
                kapat(kart, QStringLiteral("zaman"));
        }
    }
    ++tikSayisi_;
    // 120 ticks of 250 ms make 30 s. The count is not reset when the timer stops, so the first
    // refresh after a restart can come sooner.
    if (tikSayisi_ % kTazelemeTiki == 0) {
        simdi_ = simdi;
        Q_EMIT degisti();
    }
}

void BildirimPaneliDenetleyici::fare(bool iceride) {
    // The panel can report false twice, from leaveEvent and from hideEvent; the second one ends
    // here.
    if (iceride == fareIceride_)
        return;
    fareIceride_ = iceride;
    bildirimPenceresiYaz(iceride ? QStringLiteral("fare içeride: sayaçlar durdu")
                                 : QStringLiteral("fare dışarıda: sayaçlar sürüyor"));
    const QDateTime simdi = saat_->simdi();
    for (KapanmaSayaci &sayac : sayaclar_) {
        if (iceride)
            sayac.durdur(simdi);
        else
            sayac.surdur(simdi, kFaredenSonraEnAz);
    }
}

void BildirimPaneliDenetleyici::kapat(const ZelpaBildirim &kart, const QString &eylem, const Json &veri) {
    const QString anahtar = gosterimAnahtari(kart);
    if (kapananlar_.contains(anahtar))
        return;
    kapananlar_.insert(anahtar);
    Q_EMIT degisti();
    // Copied because kart may be a reference into a payload that is replaced before the delay
    // ends.
    const QString id = kart.id;
    sonra(kAyrilmaMs, [this, id, eylem, veri] { gonder(id, eylem, veri); });
}

void BildirimPaneliDenetleyici::tumunuKapat() {
    if (tumuKapaniyor_ || durum_.kartlar.isEmpty())
        return;
    tumuKapaniyor_ = true;
    // Marks every card, kalici ones too, so that single actions on them are ignored while the
    // common one waits to go out.
    for (const ZelpaBildirim &kart : std::as_const(durum_.kartlar))
        kapananlar_.insert(gosterimAnahtari(kart));
    Q_EMIT degisti();
    sonra(kAyrilmaMs, [this] { gonder(QString(), QStringLiteral("tumunu_kapat"), Json::object()); });
}

void BildirimPaneliDenetleyici::hepsiniGoster() {
    gonder(QString(), QStringLiteral("hepsi"), Json::object());
}

void BildirimPaneliDenetleyici::gonder(const QString &id, const QString &eylem, const Json &veri) {
    const bool veriVar = veri.is_object() && !veri.empty();
    bildirimPenceresiYaz(QStringLiteral("eylem gönderildi: %1 (%2) %3")
                             .arg(eylem, id, veriVar ? QString::fromStdString(veri.dump()) : QString()));
    Q_EMIT eylemHazir(id, eylem, veriVar ? veri : Json::object());
}

void BildirimPaneliDenetleyici::boyut(QSizeF boyut) {
    const QSizeF yeni(boyut.width(), durum_.kartlar.isEmpty() ? 0.0 : boyut.height());
    // sonBoyut_ is empty at first, so the first measurement goes out even when its height is 0.
    if (sonBoyut_ && *sonBoyut_ == yeni)
        return;
    sonBoyut_ = yeni;
    bildirimPenceresiYaz(QStringLiteral("boyut: %1 x %2").arg(yeni.width()).arg(yeni.height()));
    Q_EMIT boyutHazir(yeni.width(), yeni.height());
}

} // namespace tarvix
