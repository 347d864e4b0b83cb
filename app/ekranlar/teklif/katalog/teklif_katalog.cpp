/*
 * Reads the catalogue search's answer into items and turns a picked item into a line draft. The
 * search coroutine hands the envelope's "data" and the envelope itself to the result reader, which
 * builds the items one by one and drops those without a positive id. Fields are looked up through
 * one helper that answers null for a missing key, so for nearly all of them missing and null mean
 * the same; "alis" is the exception.
 */
#include "app/ekranlar/teklif/katalog/teklif_katalog.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

namespace {

// The reference points into m or at the static null, so m has to outlive it; a temporary passed as
// m would leave it dangling.
const Json &katalogAlani(const Json &m, const char *anahtar) {
    static const Json kBos;
    if (!m.is_object())
        return kBos;
    const auto it = m.find(anahtar);
    return it == m.end() ? kBos : *it;
}

} // namespace

TeklifKatalogOgesi TeklifKatalogOgesi::json(const Json &m) {
    TeklifKatalogOgesi o;
    o.kaynak =
        tklS(katalogAlani(m, "kaynak")) == u"stok" ? QStringLiteral("stok") : QStringLiteral("katalog");
    o.id = crI(katalogAlani(m, "id"));
    o.ad = tklIlk(m, {"ad", "baslik"});
    o.kod = tklS(katalogAlani(m, "kod"));
    o.barkod = tklS(katalogAlani(m, "barkod"));
    const QString birim = tklIlk(m, {"birim"});
    o.birim = birim.isEmpty() ? QStringLiteral("Adet") : birim;
    // "para_birimi" counts only when "para" is missing or null.
    const Json &para =
        katalogAlani(m, "para").is_null() ? katalogAlani(m, "para_birimi") : katalogAlani(m, "para");
    o.para = tklParaNormal(tklS(para));
    o.aciklama = tklS(katalogAlani(m, "aciklama"));
    o.stokBirim = tklS(katalogAlani(m, "stok_birim"));
    o.etiket = tklS(katalogAlani(m, "etiket"));
    o.fiyat = tklD(katalogAlani(m, "fiyat"));
    o.iskonto = tklD(katalogAlani(m, "iskonto"));
    // The key's presence decides here, not its value. A stock item with fiyat 80 and no "alis"
    // gets alis 80, a catalogue item gets 0, and an "alis" that was sent is read even when it is
    // null.
    if (m.is_object() && m.contains("alis"))
        o.alis = tklD(katalogAlani(m, "alis"));
    else
        o.alis = o.stokMu() ? o.fiyat : 0;
    // Only a missing or null rate becomes 20; a rate of 0 that was sent is read as it is.
    o.kdv = katalogAlani(m, "kdv").is_null() ? 20 : tklD(katalogAlani(m, "kdv"));
    if (!katalogAlani(m, "stok").is_null())
        o.stok = tklD(katalogAlani(m, "stok"));
    return o;
}

KalemTaslagi TeklifKatalogOgesi::taslak() const {
    KalemTaslagi t;
    t.kalemTipi = QStringLiteral("urun");
    t.ad = ad;
    t.urunKaynak = kaynak;
    t.kaynakId = id;
    t.urunKodu = kod;
    t.barkod = barkod;
    t.miktar = 1;
    t.birim = birim;
    t.kdvOrani = kdv;
    t.paraBirimi = para;
    t.aciklama = aciklama;
    t.periyot = QStringLiteral("tek_seferlik");
    t.periyotAdet = 1;
    if (stokMu()) {
        t.fiyat = 0;
        t.iskontoOrani = 0;
        t.alisFiyati = alis;
        t.fiyatYok = true;
    } else {
        t.fiyat = fiyat;
        t.iskontoOrani = iskonto;
        t.alisFiyati = 0;
        t.fiyatYok = false;
    }
    return t;
}

TeklifKatalogSonucu TeklifKatalogSonucu::json(const Json &veri, const Json &zarf) {
    TeklifKatalogSonucu s;
    const Json m = tklM(veri);
    // An array is the list itself. Otherwise the first of the three keys that is not null wins,
    // and the later ones are not looked at even if that one holds no items.
    Json liste = veri.is_array() ? veri : Json();
    if (!veri.is_array())
        for (const char *anahtar : {"items", "data", "sonuclar"})
            if (!katalogAlani(m, anahtar).is_null()) {
                liste = katalogAlani(m, anahtar);
                break;
            }
    // Flags inside the data win over those of the envelope.
    const Json meta =
        tklM(!katalogAlani(m, "meta").is_null() ? katalogAlani(m, "meta") : katalogAlani(zarf, "meta"));
    for (const Json &e : tklL(liste)) {
        TeklifKatalogOgesi o = TeklifKatalogOgesi::json(e);
        if (o.id > 0)
            s.ogeler.append(std::move(o));
    }
    s.stokAtlandi = tklB(katalogAlani(meta, "stok_atlandi"));
    s.hata = tklB(katalogAlani(meta, "hata"));
    // One flag per entry: a single true value marks the whole answer as cut short.
    const Json &kesildi = katalogAlani(meta, "kesildi");
    if (kesildi.is_object()) {
        for (const auto &[k, v] : kesildi.items())
            s.kesildi = s.kesildi || tklB(v);
    }
    return s;
}

QCoro::Task<TeklifKatalogSonucu> TeklifIstemci::katalogAra(QString arama, QString kaynak) {
    Sorgu sorgu{{QStringLiteral("q"), arama.trimmed()}, {QStringLiteral("kaynak"), kaynak}};
    const Json zarf = co_await getir(QStringLiteral("/teklif/katalog/ara"), std::move(sorgu));
    co_return TeklifKatalogSonucu::json(katalogAlani(zarf, "data"), zarf);
}

} // namespace tarvix
