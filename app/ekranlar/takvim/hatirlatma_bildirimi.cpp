/*
 * Turns a due reminder into a notification card, reads the ids back from a card the user acted on,
 * and shows cards as toasts inside the main window. kart() writes the payload under "id", "ev" and
 * "g", and yuk() reads those same keys, so the two must change together. The toast path hangs on a
 * widget registered through kaydet(): the first registration also offers the display to the
 * centre, and the destructor hands it back.
 */
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/kit/dpx_bildirim.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/pencere_yonetimi.h"

#include <QDebug>
#include <QStringList>
#include <QWidget>

namespace tarvix {

namespace {

constexpr qint64 kKaliciSiniriMs = 30LL * 60 * 1000;

// Blank parts are dropped so that no separator is left hanging: {"", "10:00"} gives "10:00". Only
// the test trims; a part that is kept goes in with its own spaces.
QString birlestir(const QStringList &parcalar) {
    QStringList dolu;
    for (const QString &p : parcalar)
        if (!p.trimmed().isEmpty())
            dolu << p;
    return dolu.join(QStringLiteral(" · "));
}

} // namespace

// A text of exactly 160 passes unchanged; one of 161 becomes 159 plus the ellipsis, so the result
// stays within 160. Lengths are QString's UTF-16 units.
QString HatirlatmaBildirimi::kisalt(const QString &metin) {
    return metin.size() > kKisaltmaSiniri ? metin.left(kKisaltmaSiniri - 1) + QStringLiteral("…") : metin;
}

// Reminder 42 gives "takvim:42". The inbox builds the same id to close a card after an action, so
// the form has to match on both sides.
QString HatirlatmaBildirimi::kartId(qint64 id) {
    return QString::fromLatin1(kKaynak) + QLatin1Char(':') + QString::number(id);
}

ZelpaBildirim HatirlatmaBildirimi::kart(const TkBildirim &item, const std::optional<QString> &ses,
                                        const QDateTime &simdi) {
    ZelpaBildirim k;
    k.id = kartId(item.id());
    k.kaynak = QString::fromLatin1(kKaynak);
    k.tur = BildirimTuru::hatirlatma;
    k.baslik = kisalt(item.baslik());
    k.govde = birlestir({item.etiket(), hatirlatmaZamanMetni(item, simdi.date())});
    k.alt = item.konum().isEmpty() ? QString() : kisalt(QStringLiteral("Konum: ") + item.konum());
    // Without a readable planned time the card is not persistent. Planned for 10:00, it is
    // persistent at 10:29 (1,740,000 ms, under 1,800,000) and no longer at 10:30; a time still
    // ahead gives a negative difference and counts as persistent.
    k.zaman = tkTarihOku(item.planlanan());
    // A reminder that has waited half an hour is old news: it may close by itself.
    k.kalici = k.zaman && k.zaman->msecsTo(simdi) < kKaliciSiniriMs;
    if (item.ertelenebilir()) {
        // The keys "er", "ok" and "tm" are compared as text in HatirlatmaServisi::bildirimOlayi();
        // a key changed here alone would make the button do nothing.
        k.eylemler << BildirimEylemi{QStringLiteral("er"), QStringLiteral("Ertele"), false};
        k.ertelemeSecenekleri = hatirlatmaErtelemeSecenekleri();
    }
    // With both actions on the card the last flag is true for "tm" alone; "ok" takes it when "tm"
    // is absent.
    if (item.okunabilir())
        k.eylemler << BildirimEylemi{QStringLiteral("ok"), QStringLiteral("Okundu"),
                                     !item.tamamlanabilirEylem()};
    if (item.tamamlanabilirEylem())
        k.eylemler << BildirimEylemi{QStringLiteral("tm"), QStringLiteral("Tamamla"), true};
    k.varsayilanErteleme = 10;
    if (!item.renkHam().isEmpty())
        k.renk = item.renk();
    k.ses = ses;
    k.veri = Json{{"id", item.id()}, {"ev", item.etkinlikId()}, {"g", hatirlatmaGunu(item).toStdString()}};
    return k;
}

// The item is taken by value because the coroutine still needs its id after the wait, for the log
// line.
QCoro::Task<bool> HatirlatmaBildirimi::goster(BildirimMerkezi &merkez, TkBildirim item,
                                              std::optional<QString> ses) {
    try {
        ZelpaBildirim k = kart(item, ses);
        const bool gosterildi = co_await merkez.goster(std::move(k));
        co_return gosterildi;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[hatirlatma] bildirim gösterilemedi (#") +
                                  QString::number(item.id()) + QStringLiteral("): ") +
                                  QString::fromUtf8(e.what());
    }
    co_return false;
}

// The event id and the day go out unchecked; etkinligiAc() drops a malformed day and opens no
// dialog for an event id of 0 or less.
std::optional<HatirlatmaYuku> HatirlatmaBildirimi::yuk(const ZelpaBildirim &kart) {
    const qint64 id = tkSayi(azAlan(kart.veri, "id"));
    if (id < 1)
        return std::nullopt;
    return HatirlatmaYuku{
        .ev = tkSayi(azAlan(kart.veri, "ev")), .g = tkMetin(azAlan(kart.veri, "g")), .id = id};
}

HatirlatmaBaglami::HatirlatmaBaglami(Kapsayici &kapsayici)
    : kapsayici_(kapsayici), merkez_(&kapsayici.al<BildirimMerkezi>()) {}

// The registered display captures this object, so it must be withdrawn before the object goes. The
// centre may have gone first, which the QPointer shows.
HatirlatmaBaglami::~HatirlatmaBaglami() {
    if (merkez_ && gosterici_)
        merkez_->uygulamaIciGostericiBirak(*gosterici_);
}

void HatirlatmaBaglami::kaydet(QWidget *baglam) {
    baglam_ = baglam;
    // A display set by someone else keeps its place: the centre refuses a second one.
    if (merkez_ && !gosterici_)
        gosterici_ = merkez_->uygulamaIciGostericiAta(
            [this](ZelpaBildirim kart) { return uygulamaIciBildirim(std::move(kart)); });
}

// A new bell may register before the old one leaves; without the comparison the late release would
// wipe the new widget.
void HatirlatmaBaglami::birak(QWidget *baglam) {
    if (baglam_ == baglam)
        baglam_.clear();
}

// A failure while looking up the window counts as not on screen, and false tells the caller that
// no toast was made.
QCoro::Task<bool> HatirlatmaBaglami::uygulamaIciBildirim(ZelpaBildirim kart) {
    bool ekranda = false;
    try {
        const PencereYonetimi *yonetim = kapsayici_.al<AnaPencereBaglantisi>().yonetim();
        ekranda = yonetim && yonetim->gorunur() && !yonetim->kucultulmus();
    } catch (...) {
        ekranda = false;
    }
    if (!ekranda || !baglam_)
        co_return false;
    const QString alt = birlestir({kart.govde, kart.alt});
    dpxBildirim(baglam_, kart.baslik, DpxBildirimAyari{.alt = alt, .hata = kart.tur == BildirimTuru::etiket});
    co_return true;
}

void hatirlatmaBaglamiKaydet(Kapsayici &kapsayici, QWidget *baglam) {
    kapsayici.al<HatirlatmaBaglami>().kaydet(baglam);
}

// Looks the context up without creating it, since there is nothing to clear in one that was not
// made.
void hatirlatmaBaglamiBirak(Kapsayici &kapsayici, QWidget *baglam) {
    if (auto *b = kapsayici.bul<HatirlatmaBaglami>())
        b->birak(baglam);
}

} // namespace tarvix
