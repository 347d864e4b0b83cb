#include "app/ekranlar/yer_tutucu_fabrikalar.h"

#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/rota_satirlari.h"

#include <QStringList>

namespace tarvix {

namespace {

// The loop stops at one character, so a lone "/" is kept, while "/teklif//" becomes "/teklif".
QString sondakiEgikCizgilerOlmadan(QString yol) {
    while (yol.size() > 1 && yol.endsWith(QLatin1Char('/')))
        yol.chop(1);
    return yol;
}

EkranKurucu modulYerTutucusu(const RotaParcalari &rota, const char *fabrika, const char *modul) {
    // The title is decoded as UTF-8 because one of them, "Personel Yönetimi", is not plain ASCII.
    return hazirlanan(rota, QString::fromLatin1(fabrika), QString::fromUtf8(modul), sorguArgumanlari(rota));
}

} // namespace

EkranKurucu faturaYerTutucusu(const RotaParcalari &rota) {
    const QString yol = rota.yol.size() > 3 ? sondakiEgikCizgilerOlmadan(rota.yol) : rota.yol;
    static const QStringList kYollar = {
        QStringLiteral("/faturalar"),          QStringLiteral("/faturalar/genel"),
        QStringLiteral("/faturalar/gelen"),    QStringLiteral("/faturalar/giden"),
        QStringLiteral("/faturalar/detay"),    QStringLiteral("/fatura-onaylarim"),
        QStringLiteral("/faturalar/irsaliye"), QStringLiteral("/faturalar/kuyruk"),
    };
    // Creating an invoice from another record ("kaynak") belongs to the invoice-issuing module.
    const bool olustur = yol == u"/faturalar/olustur" && !rota.sorgu.contains(QStringLiteral("kaynak"));
    if (!kYollar.contains(yol) && !olustur)
        return {};
    return modulYerTutucusu(rota, "faturaEkraniUret", "Faturalar");
}

EkranKurucu pazaryeriYerTutucusu(const RotaParcalari &rota) {
    static const QStringList kKanallar = {
        QStringLiteral("trendyol"), QStringLiteral("hepsiburada"), QStringLiteral("n11"),
        QStringLiteral("pttavm"),   QStringLiteral("trendruum"),   QStringLiteral("pazarama"),
    };
    const QString yol = sondakiEgikCizgilerOlmadan(rota.yol);
    if (!yol.startsWith(QLatin1Char('/')))
        return {};
    // Only the first segment counts: "/n11/liste" is claimed through "n11", whatever follows it.
    const QString kanal = yol.mid(1).section(QLatin1Char('/'), 0, 0);
    if (!kKanallar.contains(kanal))
        return {};
    return modulYerTutucusu(rota, "pazaryeriEkraniUret", "Pazaryeri");
}

EkranKurucu geriBildirimYerTutucusu(const RotaParcalari &rota) {
    const QString &yol = rota.yol;
    // The path is compared untrimmed here. The prefix is 15 characters long, so
    // "/geri-bildirim/42" hands "42" to numara, whose result decides the claim.
    const bool bizim = yol == u"/geri-bildirim" || (yol.startsWith(QLatin1String("/geri-bildirim/")) &&
                                                    rota_satirlari::numara(yol.mid(15)));
    return bizim ? modulYerTutucusu(rota, "geriBildirimEkraniUret", "Geri Bildirim") : EkranKurucu{};
}

EkranKurucu teklifYerTutucusu(const RotaParcalari &rota) {
    // The quote module owns everything under "/teklif" and the short form "/teklifler".
    const QString yol = sondakiEgikCizgilerOlmadan(rota.yol);
    // The slash that ends the prefix keeps out longer words such as "/teklifx".
    const bool bizim = yol == u"/teklif" || yol == u"/teklifler" || yol.startsWith(QLatin1String("/teklif/"));
    return bizim ? modulYerTutucusu(rota, "teklifEkraniUret", "Zelpa Teklif") : EkranKurucu{};
}

EkranKurucu personelYerTutucusu(const RotaParcalari &rota) {
    return modulYerTutucusu(rota, "personelEkraniUret", "Personel Yönetimi");
}

} // namespace tarvix
