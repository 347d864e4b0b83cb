/*
 * Builds the create operations for contracts, clauses, templates and catalogue rows. Each one
 * joins an intent key, the path that is posted to and a lookup that can tell whether a given body
 * has already made its record. A lookup reads the matching list again, compares the body's fields
 * with each candidate and answers with an envelope shaped like the write's own reply, or with
 * nothing when no record fits. The success messages appear both in the lookup and in the
 * operation, so a changed text must be changed in both places.
 */
#include "app/ekranlar/teklif/ek/tkl_olusturmalar.h"

#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <algorithm>
#include <functional>

namespace tarvix {

namespace {

// Text fields are compared trimmed on both sides, so blanks around a typed title do not hide the
// record it made.
QString m(const Json &j, const char *a) {
    return azS(azAlan(j, a)).trimmed();
}
// Ids and orders are compared as whole numbers, so 3 and the text "3" are equal.
qint64 n(const Json &j, const char *a) {
    return azI(azAlan(j, a));
}

// The newest record of the list the body made (by ayni), as the envelope its write would have
// answered: the id under anahtar and the server's message.
std::optional<Json> enYenisi(const QList<Json> &liste, const std::function<bool(const Json &)> &ayni,
                             const char *anahtar, const QString &mesaj) {
    // The highest id wins whatever order the list has: matches with the ids 4, 9 and 7 give 9.
    // Being optional, it tells "no match" apart from a match whose id reads as 0.
    std::optional<qint64> enYeni;
    for (const Json &k : liste)
        if (ayni(k) && (!enYeni || n(k, "id") > *enYeni))
            enYeni = n(k, "id");
    if (!enYeni)
        return std::nullopt;
    return Json{{"success", true}, {"message", mesaj.toStdString()}, {"data", {{anahtar, *enYeni}}}};
}

// How many of the newest contracts are read: the one a create made is among them unless that many
// were made since.
constexpr int kOkunanSozlesme = 10;

// The list serves only for its ids; the compared fields come from each contract's detail, which
// costs one more request per candidate. The body is taken by value because the coroutine still
// needs it after each suspension, when a caller's temporary would be gone.
QCoro::Task<std::optional<Json>> sozlesmelerdeBul(TeklifIstemci *istemci, Json govde) {
    const Json liste = co_await istemci->getir(QStringLiteral("/teklif-ek/sozlesme/liste"));
    QList<qint64> idler;
    for (const Json &s : azL(azAlan(azAlan(liste, "data"), "sozlesmeler")))
        idler << n(s, "id");
    // Descending order must come before the cut: it makes mid keep the ten highest ids, and it
    // makes the first match the newest one, so the loop can return at once. Of 12 contracts
    // numbered 1 to 12, those from 12 down to 3 are read.
    std::sort(idler.begin(), idler.end(), std::greater<>());
    for (const qint64 id : idler.mid(0, kOkunanSozlesme)) {
        const TeklifIstemci::Sorgu sorgu{{QStringLiteral("id"), QString::number(id)}};
        const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/sozlesme/detay"), sorgu);
        const Json &veri = azAlan(zarf, "data");
        const Json &detay = azAlan(veri, "detay");
        // The title sits under "belge" and the other three under "detay", while the body holds all
        // four side by side.
        if (m(azAlan(veri, "belge"), "baslik") == m(govde, "baslik") &&
            m(detay, "konu") == m(govde, "konu") &&
            m(detay, "baslangic_tarih") == m(govde, "baslangic_tarih") &&
            m(detay, "sure_ay") == m(govde, "sure_ay"))
            co_return Json{
                {"success", true}, {"message", "Sözleşme oluşturuldu."}, {"data", {{"belge_id", id}}}};
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Json>> kutuphanedeBul(TeklifIstemci *istemci, Json govde) {
    // The title narrows the search on the server; the comparison below still decides, since a
    // search hit need not be an equal title.
    const TeklifIstemci::Sorgu sorgu{{QStringLiteral("q"), m(govde, "baslik")}};
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/sozlesme/kutuphane"), sorgu);
    // A clause saved without a category is filed under the general one.
    const QString kategori = m(govde, "kategori").isEmpty() ? QStringLiteral("genel") : m(govde, "kategori");
    // The title and category are compared trimmed but the clause text exactly, so two texts that
    // differ only in a trailing line break are different clauses.
    const auto ayni = [&](const Json &k) {
        return m(k, "baslik") == m(govde, "baslik") && m(k, "kategori") == kategori &&
               azS(azAlan(k, "icerik")) == azS(azAlan(govde, "icerik"));
    };
    co_return enYenisi(azL(azAlan(azAlan(zarf, "data"), "maddeler")), ayni, "id",
                       QStringLiteral("Madde eklendi."));
}

QCoro::Task<std::optional<Json>> sozlesmedeBul(TeklifIstemci *istemci, Json govde) {
    // The contract comes from the body's "belge_id", so only clauses of that contract are
    // candidates and the same clause in another one is not mistaken for this create.
    const TeklifIstemci::Sorgu sorgu{{QStringLiteral("id"), QString::number(n(govde, "belge_id"))}};
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/sozlesme/detay"), sorgu);
    const auto ayni = [&](const Json &k) {
        return m(k, "baslik") == m(govde, "baslik") &&
               azS(azAlan(k, "icerik")) == azS(azAlan(govde, "icerik"));
    };
    // The id goes out as "madde_id" here, where the library's lookup uses "id"; a reader of the
    // envelope depends on the right key.
    co_return enYenisi(azL(azAlan(azAlan(zarf, "data"), "maddeler")), ayni, "madde_id",
                       QStringLiteral("Madde eklendi."));
}

QCoro::Task<std::optional<Json>> sablonlardaBul(TeklifIstemci *istemci, Json govde) {
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/sablon/liste"));
    const auto ayni = [&](const Json &k) {
        // A ready-made design's card (id 0) is no template of the company.
        return n(k, "id") > 0 && m(k, "ad") == m(govde, "ad") &&
               m(k, "belge_turu") == m(govde, "belge_turu") && m(k, "aciklama") == m(govde, "aciklama") &&
               m(k, "kaynak_kod") == m(govde, "kaynak_kod");
    };
    co_return enYenisi(azL(azAlan(azAlan(zarf, "data"), "kartlar")), ayni, "id",
                       QStringLiteral("Şablon kaydedildi."));
}

QCoro::Task<std::optional<Json>> urunlerdeBul(TeklifIstemci *istemci, Json govde) {
    const TeklifIstemci::Sorgu sorgu{{QStringLiteral("sekme"), QStringLiteral("urunler")},
                                     {QStringLiteral("q"), m(govde, "baslik")}};
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/katalog"), sorgu);
    // Six fields must agree: category, brand, title, code, barcode and unit. Two products with one
    // title but different barcodes are therefore not confused.
    const auto ayni = [&](const Json &k) {
        bool esit =
            n(k, "kategori_id") == n(govde, "kategori_id") && n(k, "marka_id") == n(govde, "marka_id");
        for (const char *a : {"baslik", "kod", "barkod", "birim"})
            esit = esit && m(k, a) == m(govde, a);
        return esit;
    };
    co_return enYenisi(azL(azAlan(azAlan(zarf, "data"), "urunler")), ayni, "id",
                       QStringLiteral("Ürün eklendi."));
}

// Serves both categories and brands; the flag picks the tab, the list read from the reply, the
// message and whether the parent counts.
QCoro::Task<std::optional<Json>> siniflardaBul(TeklifIstemci *istemci, Json govde, bool kategori) {
    const TeklifIstemci::Sorgu sorgu{
        {QStringLiteral("sekme"), kategori ? QStringLiteral("kategoriler") : QStringLiteral("markalar")}};
    const Json zarf = co_await istemci->getir(QStringLiteral("/teklif-ek/katalog"), sorgu);
    const auto ayni = [&](const Json &k) {
        // A category is also matched by its parent, so the same title under 3 and under 5 makes
        // two different records; for a brand "ust_id" is not looked at.
        return m(k, "baslik") == m(govde, "baslik") && n(k, "sira") == n(govde, "sira") &&
               (!kategori || n(k, "ust_id") == n(govde, "ust_id"));
    };
    const Json &veri = azAlan(zarf, "data");
    co_return enYenisi(azL(azAlan(veri, kategori ? "kategoriler" : "markalar")), ayni, "id",
                       kategori ? QStringLiteral("Kategori eklendi.") : QStringLiteral("Marka eklendi."));
}

} // namespace

TanimOlusturma sozlesmeOlusturmasi(Kapsayici &oturum) {
    TanimOlusturma o =
        tanimOlusturmasi(oturum, SzYazmalar::yeniNiyeti(), QStringLiteral("/teklif-ek/sozlesme/yeni"),
                         &sozlesmelerdeBul, QStringLiteral("Sözleşme oluşturuldu."), true);
    // Gives the caller the new contract's id as a qint64. sozlesmelerdeBul puts the id under the
    // same "belge_id", so this works on its envelope too.
    o.deger = [](const Json &zarf) {
        return QVariant(n(azAlan(zarf, "data"), "belge_id"));
    };
    return o;
}

TanimOlusturma kutuphaneOlusturmasi(Kapsayici &oturum) {
    return tanimOlusturmasi(oturum, QStringLiteral("kutuphane:yeni"),
                            QStringLiteral("/teklif-ek/sozlesme/kutuphane/kaydet"), &kutuphanedeBul,
                            QStringLiteral("Madde eklendi."));
}

TanimOlusturma maddeOlusturmasi(Kapsayici &oturum, qint64 sozlesmeId) {
    // The contract id is part of the intent key, which keeps additions to two contracts apart. It
    // is not written into the body here: the body must bring its own "belge_id", because
    // sozlesmedeBul reads the contract from there.
    return tanimOlusturmasi(oturum, SzYazmalar::maddeNiyeti(sozlesmeId, QStringLiteral("ekle")),
                            QStringLiteral("/teklif-ek/sozlesme/madde/ekle"), &sozlesmedeBul,
                            QStringLiteral("Madde eklendi."));
}

TanimOlusturma sablonOlusturmasi(Kapsayici &oturum) {
    return tanimOlusturmasi(oturum, QStringLiteral("sablon:yeni"), QStringLiteral("/teklif-ek/sablon/kaydet"),
                            &sablonlardaBul, QStringLiteral("Şablon kaydedildi."));
}

TanimOlusturma katalogUrunOlusturmasi(Kapsayici &oturum) {
    return tanimOlusturmasi(oturum, QStringLiteral("katalog:urun:yeni"),
                            QStringLiteral("/teklif-ek/katalog/urun-kaydet"), &urunlerdeBul,
                            QStringLiteral("Ürün eklendi."));
}

TanimOlusturma katalogSinifOlusturmasi(Kapsayici &oturum, bool kategori) {
    // The lambda is no coroutine itself: it hands the flag to siniflardaBul as a parameter, which
    // the coroutine's frame copies, so nothing depends on the capture after a suspension.
    TanimBulucu bul = [kategori](TeklifIstemci *istemci, Json govde) {
        return siniflardaBul(istemci, std::move(govde), kategori);
    };
    // Only one branch is evaluated, so bul is moved from once. Categories and brands have separate
    // intent keys, so a pending create of one is not taken for the other.
    return kategori ? tanimOlusturmasi(oturum, QStringLiteral("katalog:kategori:yeni"),
                                       QStringLiteral("/teklif-ek/katalog/kategori-kaydet"), std::move(bul),
                                       QStringLiteral("Kategori eklendi."))
                    : tanimOlusturmasi(oturum, QStringLiteral("katalog:marka:yeni"),
                                       QStringLiteral("/teklif-ek/katalog/marka-kaydet"), std::move(bul),
                                       QStringLiteral("Marka eklendi."));
}

} // namespace tarvix
