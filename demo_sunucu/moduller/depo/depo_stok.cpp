// The warehouse as the stand-in's other modules write to it: what the invoice module posts shows
// in the cards' balances and among the movements ("/depo/hareketler") like any other goods in.
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <cmath>

namespace tarvix::demo::depo {

namespace {

// Reduces a full card to the fields handed to other modules and renames the stock figure:
// "mevcut_miktar" on the card becomes "mevcut" here. The defaults apply when a key is absent, so a
// card without "birim" is shown in "Adet".
Json kartGorunumu(const Json &k) {
    return {{"id", k.value("id", Json())},
            {"ad", k.value("ad", Json(""))},
            {"kod", k.value("kod", Json(""))},
            {"barkod", k.value("barkod", Json(""))},
            {"birim", k.value("birim", Json("Adet"))},
            {"mevcut", dSayi(k.value("mevcut_miktar", Json()))},
            {"birim_maliyet", dSayi(k.value("birim_maliyet", Json()))}};
}

// Reads and writes go straight to the shared DepoDurumu; nothing is cached here. Reads hand out
// copies, so a caller changes stock through the writing methods, which raise "surum" once they
// have changed something.
class DepoStoku final : public DemoStok {
public:
    explicit DepoStoku(std::shared_ptr<DepoDurumu> d) : d_(std::move(d)) {}

    Json depolar() const override {
        Json l = Json::array();
        // "aktif" may be stored as a boolean or as a number, and Json does not treat false and 0
        // as equal, so both are tested. With "aktif": 0 the first test passes and the second drops
        // the warehouse; a missing "aktif" counts as active.
        for (const Json &dp : d_->depolar)
            if (dp.value("aktif", Json(true)) != Json(false) && dp.value("aktif", Json(1)) != Json(0))
                l.push_back({{"id", dp.value("id", Json())}, {"ad", dp.value("ad", Json(""))}});
        return l;
    }

    std::optional<Json> kart(qint64 id) const override {
        if (const Json *k = d_->kart(id))
            return kartGorunumu(*k);
        return std::nullopt;
    }

    // A card matches when its key contains every word of the folded text, in whatever order. Blank
    // text gives an empty list, not the whole stock, and hits come in card order until enFazla is
    // reached.
    QList<Json> kartAra(const QString &metin, int enFazla) const override {
        const QStringList kelime = katla(metin).split(u' ', Qt::SkipEmptyParts);
        QList<Json> l;
        if (kelime.isEmpty())
            return l;
        // The same index reads kartlar and kartAnahtarlari, so the two must stay the same length
        // and in the same order.
        for (size_t i = 0; i < d_->kartlar.size() && l.size() < enFazla; ++i) {
            bool hepsi = true;
            for (const QString &k : kelime)
                hepsi = hepsi && d_->kartAnahtarlari[i].contains(k);
            if (hepsi)
                l.append(kartGorunumu(d_->kartlar[i]));
        }
        return l;
    }

    QList<Miktar> miktarlar() const override {
        QList<Miktar> l;
        l.reserve(qsizetype(d_->kartlar.size()));
        for (const Json &k : d_->kartlar)
            l.append({dTam(k.value("id", Json())), dSayi(k.value("mevcut_miktar", Json())),
                      dSayi(k.value("birim_maliyet", Json()))});
        return l;
    }

    QList<Json> kartlar() const override {
        QList<Json> l;
        l.reserve(qsizetype(d_->kartlar.size()));
        for (const Json &k : d_->kartlar)
            l.append(kartGorunumu(k));
        return l;
    }

    // Opens a card with no stock and no cost; quantity and cost are posted afterwards with
    // hareketYaz and maliyetKoy under the returned id. The code pads the id to five digits, so id
    // 42 becomes "FTR-00042".
    qint64 kartAc(const QString &ad, const QString &birim, const QString &stokTipi) override {
        const qint64 id = d_->sonKartId + 1;
        Json k{{"id", id},
               {"ad", std8(ad)},
               {"kod", std8(QStringLiteral("FTR-%1").arg(id, 5, 10, QChar(u'0')))},
               {"barkod", ""},
               {"birim", std8(birim.isEmpty() ? QStringLiteral("Adet") : birim)},
               {"para_birimi", "TRY"},
               {"durum", 1},
               {"mevcut_miktar", 0},
               {"birim_maliyet", 0},
               {"kdv_orani", 20},
               {"gorsel", ""},
               {"kategori", "Genel"},
               {"marka", ""},
               {"stok_tipi", std8(stokTipi)},
               {"aciklama", "Alış faturasından açıldı."},
               {"min_stok", 0},
               {"lokasyon_id", 0},
               {"depolar", Json::array()}};
        // The card goes in through kartEkle, not straight into kartlar, because kartAra needs a
        // search key at the same index.
        d_->kartEkle(std::move(k));
        ++d_->surum;
        return id;
    }

    // Posts one movement and returns its id, or 0 with nothing written when the card is unknown.
    // An exit is not limited by the balance: 3 on hand less 5 leaves -2.
    qint64 hareketYaz(const Hareket &h) override {
        Json *kart = d_->kart(h.kartId);
        if (!kart)
            return 0;
        const double onceki = DepoDurumu::bakiye(*kart, h.depoId);
        // Rounding to four decimals keeps binary residue out of the stored balance: 0.1 plus 0.2
        // is kept as 0.3.
        const double sonraki = std::round((h.giris ? onceki + h.miktar : onceki - h.miktar) * 10000) / 10000;
        d_->bakiyeKoy(*kart, h.depoId, sonraki);
        // An empty "tip" falls back to the direction, and an empty "kaynak" labels the row as a
        // purchase invoice with the invoice number as reference. "miktar" is stored as given,
        // without a sign for exits.
        Json satir{
            {"id", ++d_->sonHareketId},
            {"hareket_tipi", !h.tip.isEmpty() ? std8(h.tip) : std::string(h.giris ? "giris" : "cikis")},
            {"kart_id", h.kartId},
            {"depo_id", h.depoId},
            {"created_at", std8(depoSimdi())},
            {"miktar", h.miktar},
            {"onceki_miktar", onceki},
            {"sonraki_miktar", sonraki},
            {"kime_verildi", ""},
            {"teslim_alan", ""},
            {"verilis_nedeni", std8(h.aciklama)},
            {"aciklama", std8(h.aciklama)},
            {"proje_ad", ""},
            {"fatura_no", std8(h.faturaNo)},
            {"fatura_id", h.faturaId},
            {"kaynak", h.kaynak.isEmpty() ? std::string("fatura") : std8(h.kaynak)},
            {"kaynak_etiketi", h.kaynak.isEmpty() ? std::string("Alış Faturası") : std8(h.kaynakEtiketi)},
            {"kaynak_referans", h.kaynak.isEmpty() ? std8(h.faturaNo) : std8(h.kaynakReferans)},
            {"lokasyon_id", 0},
            {"kullanici", ""}};
        // New rows go to the front, which keeps the movements newest first.
        d_->hareketler.insert(d_->hareketler.begin(), satir);
        ++d_->surum;
        return d_->sonHareketId;
    }

    // An unknown card and a card without cost both give 0, so the result does not tell them apart.
    double maliyet(qint64 kartId) const override {
        const Json *k = d_->kart(kartId);
        return k ? dSayi(k->value("birim_maliyet", Json())) : 0;
    }

    void maliyetKoy(qint64 kartId, double maliyet) override {
        if (Json *k = d_->kart(kartId)) {
            (*k)["birim_maliyet"] = maliyet;
            ++d_->surum;
        }
    }

    // The shipping management's desi writes ("Kartlara yaz") land on the cards themselves.
    std::optional<Json> olculer(qint64 kartId) const override {
        const Json *k = d_->kart(kartId);
        if (!k)
            return std::nullopt;
        Json o = Json::object();
        // A measure the card lacks comes back as null, which keeps "not measured" distinct from 0.
        for (const char *a : {"en_cm", "boy_cm", "yukseklik_cm", "agirlik_kg", "desi"})
            o[a] = k->value(a, Json());
        o["desi_manuel"] = k->value("desi_manuel", Json(false)) == Json(true);
        return o;
    }

    // A partial update: keys absent from olculer keep their value on the card, while a key present
    // with null overwrites it. False means an unknown card or an argument that is not an object.
    bool olculeriYaz(qint64 kartId, const Json &olculer) override {
        Json *k = d_->kart(kartId);
        if (!k || !olculer.is_object())
            return false;
        for (const char *a : {"en_cm", "boy_cm", "yukseklik_cm", "agirlik_kg", "desi", "desi_manuel"})
            if (olculer.contains(a))
                (*k)[a] = olculer[a];
        ++d_->surum;
        return true;
    }

private:
    std::shared_ptr<DepoDurumu> d_;
};

} // namespace

std::shared_ptr<DemoStok> depoStoku(std::shared_ptr<DepoDurumu> d) {
    return std::make_shared<DepoStoku>(std::move(d));
}

} // namespace tarvix::demo::depo
