/*
 * Turns the user's choices on a channel screen into list reads and tells the screen when to
 * redraw. Month, status and page are plain fields; a method that changes them stores the new
 * values first and then calls yukleBaslat, because sorgu builds the request from whatever the
 * fields hold. A new month, status or search also puts the page back to 1. The badge counts come
 * from two separate reads that do not touch the list, and degisti announces them. The manual fetch
 * runs under the base class's lock, so a second one cannot start beside it.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QUrl>

#include <cmath>

namespace tarvix {

QString kanalAyAdi(int ay) {
    static const char16_t *const kAdlar[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                             u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
    return ay >= 1 && ay <= 12 ? QString::fromUtf16(kAdlar[ay - 1]) : QString();
}

// A month outside 1–12 has an empty name, so the label is then a space and the year.
QString kanalAyEtiketi(int ay, int yil) {
    return kanalAyAdi(ay) + u' ' + QString::number(yil);
}

int kanalSayfaSayisi(qint64 toplam, qint64 boyut) {
    if (toplam < 1 || boyut < 1)
        return 1;
    // Integer rounding up: 41 orders at 20 a page give (41 + 19) / 20 = 3, and 40 give 59 / 20 =
    // 2. The test above keeps a zero page size out of the division.
    return int((toplam + boyut - 1) / boyut);
}

QString kanalCipEtiketi(const Json &grup) {
    QString etiket = azS(azAlan(grup, "ad"));
    const Json &adet = azAlan(grup, "adet");
    // Only a null count drops the brackets; a count of 0 is still shown as " (0)".
    if (!adet.is_null())
        etiket += QStringLiteral(" (") + QString::number(azI(adet)) + u')';
    return etiket;
}

// The order matters beyond looks: the screen's tab strip reports a position, which is looked up in
// this list again. The first entry must also be the tab the constructor opens.
QList<std::pair<QString, QString>> kanalSekmeleri(const QString &kanal) {
    if (kanal == u"idefix")
        return {{QStringLiteral("anasayfa"), QStringLiteral("Ana Sayfa")},
                {QStringLiteral("siparisler"), QStringLiteral("Siparişler")},
                {QStringLiteral("urunler"), QStringLiteral("Ürünler")},
                {QStringLiteral("finans"), QStringLiteral("Finans")},
                {QStringLiteral("iadeler"), QStringLiteral("İadeler")},
                {QStringLiteral("sorular"), QStringLiteral("Sorular")}};
    return {{QStringLiteral("siparisler"), QStringLiteral("Siparişler")},
            {QStringLiteral("kategoriler"), QStringLiteral("Kategoriler")}};
}

namespace {

// Ignores the error and the path: an interrupted fetch gets the same text whatever broke it.
QString cekimBelirsizMetni(const std::exception_ptr &, const QString &) {
    return KanalSiparisDenetleyici::kBelirsizCekim;
}

} // namespace

KanalSiparisDenetleyici::KanalSiparisDenetleyici(Kapsayici &oturum, QString kanal, QDate bugun, QObject *ust)
    : KanalSiparisDenetleyici(oturum.al<HttpClient>(), std::move(kanal), bugun, ust) {}

KanalSiparisDenetleyici::KanalSiparisDenetleyici(HttpClient &client, QString kanal, QDate bugun, QObject *ust)
    : KanalSekmeDenetleyici(
          client, {.listeYolu = QStringLiteral("/kanal-siparis"), .belirsizMetni = cekimBelirsizMetni}, ust),
      kanal_(std::move(kanal)), ay_(bugun.month()), yil_(bugun.year()),
      evAyi_(bugun.toString(QStringLiteral("yyyy-MM"))) {
    // Starts on the first tab of kanalSekmeleri, which differs by channel, and counts it as opened
    // from the start.
    sekme_ = idefix() ? QStringLiteral("anasayfa") : QStringLiteral("siparisler");
    acilan_.insert(sekme_);
}

void KanalSiparisDenetleyici::aramaBitti() {
    // The page goes first, since a narrower result may not have the page that was open.
    sayfa_ = 1;
    yukleBaslat();
}

int KanalSiparisDenetleyici::sayfaSayisi() const {
    if (!veri())
        return 1;
    return kanalSayfaSayisi(azI(azAlan(*veri(), "toplam")), azI(azAlan(*veri(), "sayfa_boyutu")));
}

AzSorgu KanalSiparisDenetleyici::sorgu() const {
    AzSorgu q{{QStringLiteral("kanal"), kanal_},
              {QStringLiteral("ay"), QString::number(ay_)},
              {QStringLiteral("yil"), QString::number(yil_)}};
    kanalSorguyaEkle(q, QStringLiteral("arama"), arama().trimmed());
    kanalSorguyaEkle(q, QStringLiteral("durum"), durum_);
    q.append({QStringLiteral("sayfa"), QString::number(sayfa_)});
    return q;
}

void KanalSiparisDenetleyici::basla() {
    yukleBaslat();
    QCoro::Task<> t = rozetleriYukle();
    Q_UNUSED(t)
}

namespace {

// The waiting count of a badge read; none when it failed in whatever way.
QCoro::Task<std::optional<int>> rozetSayisi(KanalIstemci istemci, QString yol) {
    // The client and the path are taken by value, so they live in the coroutine while it waits,
    // even if the controller is gone by then.
    try {
        AzSorgu q{{QStringLiteral("sayfa"), QStringLiteral("1")}};
        QCoro::Task<Json> okuma = istemci.oku(std::move(yol), std::move(q));
        const Json veri = co_await std::move(okuma);
        co_return int(azI(azAlan(azM(azAlan(veri, "ozet")), "bekleyen")));
    } catch (...) {
    }
    co_return std::nullopt;
}

} // namespace

// Reads both waiting counts and announces them together. A QCoro task starts running when it is
// called, so both requests are under way before the first co_await and neither waits for the
// other.
QCoro::Task<> KanalSiparisDenetleyici::rozetleriYukle() {
    if (!idefix())
        co_return;
    QPointer<KanalSiparisDenetleyici> ben(this);
    QCoro::Task<std::optional<int>> iade = rozetSayisi(istemci_, QStringLiteral("/kanal-idefix/iadeler"));
    QCoro::Task<std::optional<int>> soru = rozetSayisi(istemci_, QStringLiteral("/kanal-idefix/sorular"));
    const std::optional<int> i = co_await std::move(iade);
    const std::optional<int> s = co_await std::move(soru);
    // The controller may have been destroyed while the reads ran; no member may be touched before
    // this test.
    if (!ben)
        co_return;
    // A failed read leaves the former count standing instead of showing 0.
    if (i)
        iadeSayisi_ = *i;
    if (s)
        soruSayisi_ = *s;
    Q_EMIT degisti();
}

// Draws the new tab at once with the badges it has, then reads them anew; a second degisti follows
// when they arrive. The order list is not read here.
void KanalSiparisDenetleyici::sekmeSec(const QString &anahtar) {
    sekme_ = anahtar;
    acilan_.insert(anahtar);
    Q_EMIT degisti();
    QCoro::Task<> t = rozetleriYukle();
    Q_UNUSED(t)
}

void KanalSiparisDenetleyici::siparislereGec(const QString &durum) {
    durum_ = durum;
    // The home month is "yyyy-MM" text cut by position: "2025-03" gives year 2025 and month 3.
    yil_ = evAyi_.left(4).toInt();
    ay_ = evAyi_.mid(5, 2).toInt();
    sayfa_ = 1;
    // Comes after the fields are set, because it emits degisti and the screen redraws from them.
    sekmeSec(QStringLiteral("siparisler"));
    yukleBaslat();
}

void KanalSiparisDenetleyici::ayKaydir(int fark) {
    // Counting from day 1 lets QDate carry the year: January 2025 with fark -1 becomes December
    // 2024.
    const QDate d = QDate(yil_, ay_, 1).addMonths(fark);
    ay_ = d.month();
    yil_ = d.year();
    sayfa_ = 1;
    yukleBaslat();
}

void KanalSiparisDenetleyici::durumSec(const QString &durum) {
    durum_ = durum;
    sayfa_ = 1;
    yukleBaslat();
}

void KanalSiparisDenetleyici::sayfaGit(int sayfa) {
    // Before the first data sayfaSayisi is 1, so only page 1 passes then.
    if (sayfa < 1 || sayfa > sayfaSayisi())
        return;
    sayfa_ = sayfa;
    yukleBaslat();
}

void KanalSiparisDenetleyici::evAyiAyarla(const QString &ay) {
    // Moves only the home page's month; the list keeps its own until siparislereGec copies this
    // one over.
    evAyi_ = ay;
    Q_EMIT degisti();
}

QCoro::Task<std::optional<KanalYazimSonucu>> KanalSiparisDenetleyici::cek() {
    // Taken before the request is built, so a second click during a fetch sends nothing and gets
    // nullopt.
    if (!kilitAl())
        co_return std::nullopt;
    // The screen's dialog that follows is modal, so the buttons may take their action back at the end.
    QCoro::Task<KanalYazimSonucu> is = duzYaz(kanal_,
                                              QStringLiteral("/kanal-siparis/cek?kanal=") +
                                                  QString::fromLatin1(QUrl::toPercentEncoding(kanal_)),
                                              Json::object(), QString(), KanalIstemci::kIslemSuresi);
    QCoro::Task<std::optional<KanalYazimSonucu>> son =
        bitir(std::move(is), Tazeleme::basarida, QStringLiteral("Siparişler çekildi"));
    co_return co_await std::move(son);
}

} // namespace tarvix
