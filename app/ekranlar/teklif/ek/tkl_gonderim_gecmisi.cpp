/*
 * Reads one page of the send history and turns its codes into what the table shows.
 * tklGonderimGecmisi fetches the page and passes each row through TklGonderimKaydi::json, which
 * keeps the channel and status as raw codes; tklGonderimKanali and tklGonderimDurumu translate
 * those codes separately, so a code they do not know still reaches the screen.
 */
#include "app/ekranlar/teklif/ek/tkl_gonderim_gecmisi.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/core/json.h"

namespace tarvix {

using namespace Tema::Palet;

TklGonderimKaydi TklGonderimKaydi::json(const Json &m) {
    const Json o = tklM(m);
    // Looked up with find because operator[] on a const JSON object requires the key to exist; a
    // missing key gives an empty text here and 0 in the number reader below.
    const auto s = [&o](const char *a) {
        const auto it = o.find(a);
        return it == o.end() ? QString() : tklS(*it);
    };
    const auto i = [&o](const char *a) -> qint64 {
        const auto it = o.find(a);
        return it == o.end() ? 0 : crI(*it);
    };
    TklGonderimKaydi k;
    k.id = i("id");
    k.belgeId = i("belge_id");
    k.teklifNo = s("teklif_no");
    k.belgeTuru = s("belge_turu");
    k.unvan = s("unvan");
    k.kanal = s("kanal");
    k.aliciAdres = s("alici_adres");
    k.durum = s("durum");
    k.hataMesaji = s("hata_mesaji");
    k.olusturma = s("created_at");
    return k;
}

QCoro::Task<TklGonderimSayfasi> tklGonderimGecmisi(TeklifIstemci &istemci, int sayfa) {
    const TeklifIstemci::Sorgu sorgu{{QStringLiteral("sayfa"), QString::number(sayfa)},
                                     {QStringLiteral("boyut"), QString::number(kTklGonderimSayfaBoyu)}};
    const QString yol = QStringLiteral("/teklif/gonderimler");
    const Json zarf = co_await istemci.getir(yol, sorgu);
    const Json icerik = TeklifIstemci::icerik(zarf);
    TklGonderimSayfasi p;
    // The page number is the one asked for, not one read from the reply.
    p.sayfa = sayfa;
    if (const auto it = icerik.find("kayitlar"); it != icerik.end())
        for (const Json &k : tklL(*it))
            p.kayitlar.append(TklGonderimKaydi::json(k));
    // Compared as JSON, so the number 1 or the text "true" does not count as more pages.
    if (const auto it = icerik.find("devami_var"); it != icerik.end())
        p.devamiVar = *it == Json(true);
    co_return p;
}

QString tklGonderimKanali(const QString &kod) {
    if (kod == u"eposta")
        return QStringLiteral("E-posta");
    if (kod == u"whatsapp_link")
        return QStringLiteral("WhatsApp");
    if (kod == u"whatsapp_api")
        return QStringLiteral("WhatsApp API");
    if (kod == u"sms")
        return QStringLiteral("SMS");
    if (kod == u"link")
        return QStringLiteral("Bağlantı");
    return kod;
}

TklGonderimDurumu tklGonderimDurumu(const QString &kod) {
    if (kod == u"gonderildi")
        return {QStringLiteral("Gönderildi"), yesil600};
    if (kod == u"hazirlandi")
        return {QStringLiteral("Hazırlandı"), amber500};
    if (kod == u"kuyrukta")
        return {QStringLiteral("Kuyrukta"), gri500};
    if (kod == u"basarisiz")
        return {QStringLiteral("Başarısız"), kirmizi600};
    if (kod == u"iptal")
        return {QStringLiteral("İptal"), gri400};
    return {kod, gri500};
}

QString tklIlkKarakterler(const QString &metin, int n) {
    qsizetype son = 0;
    // Steps over a whole surrogate pair at once, so the cut never splits a character: for U+1F600
    // followed by "ab" and n = 2, son goes 0, 2, 3 and three UTF-16 units are kept. An unpaired
    // surrogate counts as one, and n of 0 or less gives an empty text.
    for (int adet = 0; son < metin.size() && adet < n; ++adet)
        son += metin.at(son).isHighSurrogate() && son + 1 < metin.size() && metin.at(son + 1).isLowSurrogate()
                   ? 2
                   : 1;
    return metin.left(son);
}

} // namespace tarvix
