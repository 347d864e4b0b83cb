/*
 * Reads the assistant's summary over HTTP and turns its counts into the cards of the strip. The
 * provider keeps the session's client and starts the coroutine for a read; the two free functions
 * below hold no state and work only on the summary passed in, so the same summary gives the same
 * cards in the same order.
 */
#include "app/asistan/asistan_ozet_saglayici.h"

#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/zelpaai/asistan_repository.h"

namespace tarvix {

namespace {

// The client comes in as a plain pointer, which the coroutine copies into its own frame together
// with repo, so a suspended read doesn't depend on the lambda that started it.
QCoro::Task<AsistanOzet> oku(HttpClient *client) {
    AsistanRepository repo(*client);
    AsistanOzet ozet = co_await repo.ozet();
    co_return ozet;
}

} // namespace

// The client is looked up once, here, and must outlive the reads; the int key plays no part in the
// request.
AsistanOzetSaglayici::AsistanOzetSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([client = &oturum.al<HttpClient>()](int) { return oku(client); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(AsistanOzetSaglayici, asistanOzetProvider)

QString asistanKaynakMetni(const AsistanKaynaklari &kaynaklar) {
    // Keeps the order of the sources; with none the result is an empty text.
    QStringList parcalar;
    for (const auto &[kaynak, adet] : kaynaklar)
        parcalar.append(kaynak + QLatin1Char(' ') + QString::number(adet));
    return parcalar.join(QStringLiteral(" · "));
}

QList<AsistanOzetKarti> asistanOzetKartlari(const AsistanOzet &o) {
    using Ton = AsistanOzetKarti::Ton;
    QList<AsistanOzetKarti> kartlar;
    // The suffix brings its own leading space, so 9 gives "9 sipariş"; it is read as UTF-8 for its
    // Turkish letters.
    const auto adet = [](qint64 n, const char *ne) {
        return QString::number(n) + QString::fromUtf8(ne);
    };
    // The "iyi" cards leave out the fifth value, so their soru stays empty and a click on them
    // asks nothing.
    if (o.kargosuz > 0)
        kartlar.append({Ton::uyari, QStringLiteral("Kargo Bekleyen"), adet(o.kargosuz, " sipariş"),
                        asistanKaynakMetni(o.kargoKaynaklari), QStringLiteral("Kargo bekleyen siparişler")});
    else if (o.eticaretAktif)
        kartlar.append({Ton::iyi, QStringLiteral("Kargo Durumu"), QStringLiteral("Bekleyen yok"),
                        QStringLiteral("Tüm siparişler yolda")});
    if (o.bugun > 0)
        kartlar.append({Ton::bilgi, QStringLiteral("Bugünkü Siparişler"), adet(o.bugun, " sipariş"),
                        asistanKaynakMetni(o.bugunKaynaklari), QStringLiteral("Bugünkü siparişler")});
    if (o.outStock > 0)
        kartlar.append({Ton::uyari, QStringLiteral("Stoğu Biten"), adet(o.outStock, " ürün"),
                        QStringLiteral("Tedarik planlayın"), QStringLiteral("Stoğu biten ürünler")});
    if (o.pendingFat > 0)
        kartlar.append({Ton::bilgi, QStringLiteral("Yanıt Bekleyen Fatura"), adet(o.pendingFat, " fatura"),
                        QStringLiteral("Kabul / red bekliyor"), QStringLiteral("Yanıt bekleyen faturalar")});
    if (o.activeNotif > 0)
        kartlar.append({Ton::hatirlatici, QStringLiteral("Aktif Hatırlatıcı"),
                        adet(o.activeNotif, " hatırlatıcı"), QStringLiteral("Bugünün gündemi"),
                        QStringLiteral("Bugünün gündemi")});
    // With a web store the shipping card is there in one form or the other, so this closing card
    // stays away. Without one, bugun = 9 and the other counts at 0 give two cards: today's orders,
    // then "Her şey yolunda".
    const bool yalnizSiparis = !o.eticaretAktif && o.outStock == 0 && o.pendingFat == 0 && o.activeNotif == 0;
    if (kartlar.isEmpty() || yalnizSiparis)
        kartlar.append({Ton::iyi, QStringLiteral("Her şey yolunda"), QStringLiteral("Bekleyen iş yok"),
                        QStringLiteral("İyi çalışmalar")});
    return kartlar;
}

} // namespace tarvix
