// The warehouse client's product-list operations, over its transport.
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// Built outside the coroutines: GCC 12 cannot compile string literals in braced lists there.
DepoUrunIstemci::Alanlar listeSorgusu(const UrunSorgusu &sorgu) {
    // The partial flag goes after the filter's own pairs, so it is sent with every list request
    // but is not part of UrunSorgusu or its hash.
    DepoUrunIstemci::Alanlar alanlar = sorgu.sorgu();
    alanlar.append({QStringLiteral("partial"), QStringLiteral("1")});
    return alanlar;
}

DepoUrunIstemci::Alanlar baslikSorgusu() {
    return {{QStringLiteral("adet"), QStringLiteral("10")}};
}

Json matrisGovdesi(bool acik) {
    return Json{{"aktif", acik ? "1" : "0"}};
}

// The push's form, from the flow's body: only the fields the server reads.
HttpForm stokFormu(const Json &yazma) {
    // A missing key gives an empty text, but a key holding a number would make value() throw,
    // which is why stokYazmasi stores these five fields as strings.
    const auto metin = [&yazma](const char *ad) {
        return QString::fromStdString(yazma.value(ad, std::string()));
    };
    return HttpForm{{{QStringLiteral("mapping_id"), metin("mapping_id")},
                     {QStringLiteral("marketplace_id"), metin("marketplace_id")},
                     {QStringLiteral("external_product_id"), metin("external_product_id")},
                     {QStringLiteral("external_variant_id"), metin("external_variant_id")},
                     {QStringLiteral("stock"), metin("stock")}}};
}

// What the flow keeps of a push: the form's fields as the texts they go as, and what the
// read-back and the screen need beside them.
Json stokYazmasi(const MatrisHucresi &h, qint64 stok, const StokUrunu &urun) {
    // The whole object also serves as the push's identity: pazaryeriStokGonder compares it with
    // the open body, so a difference in any field makes it another push. kart_id stays a number
    // because listedeBul reads it as one.
    return Json{{"mapping_id", QString::number(h.mappingId).toStdString()},
                {"marketplace_id", QString::number(h.marketplaceId).toStdString()},
                {"external_product_id", h.externalProductId.toStdString()},
                {"external_variant_id", h.externalVariantId.toStdString()},
                {"stock", QString::number(stok).toStdString()},
                {"kart_id", urun.kartId},
                {"arama", urun.arama.toStdString()},
                {"urun", urun.ad.toStdString()},
                {"pazaryeri", h.ad.toStdString()}};
}

// Server answers and the envelope listedeBul builds both carry the number under data.new_stock, so
// one reader serves both.
std::optional<qint64> yeniStok(const Json &zarf) {
    return in(azAlan(m(azAlan(zarf, "data")), "new_stock"));
}

DepoHata durumHatasi(const QString &metin) {
    return DepoHata(ModulHatasi(metin, std::nullopt, ApiErrorKind::unknown));
}

} // namespace

// The stock pushes' flow: the push's envelope; its body is stokYazmasi's.
class DepoUrunIstemci::StokAkisi : public DepoYazmaAkisi<Json> {
public:
    // The read-back ignores the operation id and calls govde() when it runs, so it looks for the
    // body the flow holds at that moment, not one fixed at construction.
    explicit StokAkisi(DepoUrunIstemci *istemci)
        : DepoYazmaAkisi<Json>(DepoYazma::ham,
                               [this, istemci](QString) { return listedeBul(istemci, govde()); }) {}

    // The product's row, found by its search text: the pushed stock in the marketplace's cell is
    // the push stored; another number there is none; no row or no cell cannot tell.
    static QCoro::Task<std::optional<Json>> listedeBul(DepoUrunIstemci *istemci, std::optional<Json> yazma) {
        // A missing body becomes an empty object, which leaves kartId at 0 and ends in the throw
        // below instead of a list request.
        const Json y = yazma.value_or(Json::object());
        const qint64 kartId = y.value("kart_id", qint64(0));
        UrunSorgusu sorgu;
        sorgu.q = QString::fromStdString(y.value("arama", std::string()));
        // An empty kartDurum would list active cards only; "tumu" also finds a card that went
        // passive after the push. Page and row count keep their defaults, so the row has to be
        // among the first 25 matches.
        sorgu.kartDurum = QStringLiteral("tumu");
        if (kartId <= 0 || sorgu.q.trimmed().isEmpty())
            throw durumHatasi(QStringLiteral("Bu gönderimin sonucu listeden okunamıyor."));
        const qint64 mapping = QString::fromStdString(y.value("mapping_id", std::string())).toLongLong();
        const qint64 stok = QString::fromStdString(y.value("stock", std::string())).toLongLong();
        const UrunListesi liste = co_await istemci->urunler(sorgu);
        for (const UrunSatiri &u : liste.items) {
            if (u.id != kartId)
                continue;
            // The search text may match several cards, so the card id picks the row and the
            // mapping id the cell. A card without that cell falls through to the final throw.
            for (const MatrisHucresi &h : u.pazaryerleri.value_or(QList<MatrisHucresi>()))
                if (h.mappingId == mapping) {
                    // For a push of 12, a cell showing 12 returns the envelope and a cell showing
                    // 9 returns nullopt. Nullopt is a definite "not stored", unlike the throws,
                    // which leave the question unanswered.
                    if (h.platformStok != stok)
                        co_return std::nullopt;
                    co_return Json{{"success", true}, {"message", ""}, {"data", {{"new_stock", stok}}}};
                }
        }
        throw durumHatasi(QStringLiteral("Ürünün pazaryeri stoğu listede bulunamadı."));
    }

    // The body is captured by value, so the sender can run again after the caller's copy is moved
    // or gone; the operation id is supplied on each call.
    Gonderim gonderim(DepoUrunIstemci *istemci, const Json &yazma) {
        return [istemci, yazma](QString islemId) {
            return istemci->gonder(QStringLiteral("/eticaret/ssy/stok"), stokFormu(yazma),
                                   std::move(islemId));
        };
    }
};

DepoUrunIstemci::DepoUrunIstemci(Kapsayici &kapsayici)
    : DepoIstemci(kapsayici), stokAkisi_(std::make_shared<StokAkisi>(this)) {
    // The pending file is set before the restore is requested, and the restore gets a factory
    // because the sender has to be rebuilt from the stored body.
    stokAkisi_->bekleyenDosyasiAyarla(depoBekleyenYazmalar(kapsayici), QStringLiteral("pazaryeri-stok"));
    // What a crash left open comes back as open, to be read back before the next push.
    stokAkisi_->bekleyeniGeriYukle([this](const Json &govde) { return stokAkisi_->gonderim(this, govde); });
}

// This form sets no pending file and restores nothing.
DepoUrunIstemci::DepoUrunIstemci(HttpClient &client)
    : DepoIstemci(client), stokAkisi_(std::make_shared<StokAkisi>(this)) {}

// Running coroutines hold their own shared_ptr to the flow, so it can outlive this client, while
// its callbacks keep a raw pointer to the client. It is therefore closed here, while the client
// still exists.
DepoUrunIstemci::~DepoUrunIstemci() {
    stokAkisi_->kapat();
}

QCoro::Task<UrunListesi> DepoUrunIstemci::urunler(UrunSorgusu sorgu) {
    QString yol = QStringLiteral("/depo/urunler");
    Alanlar alanlar = listeSorgusu(sorgu);
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return UrunListesi::fromJson(m(azAlan(zarf, "data")), client().tabanUrl());
}

// Uses the list's path with ten rows, no filter and no partial flag, and reads the same data
// object as a header.
QCoro::Task<UrunBasligi> DepoUrunIstemci::urunBasligi() {
    QString yol = QStringLiteral("/depo/urunler");
    Alanlar alanlar = baslikSorgusu();
    const Json zarf = co_await al(std::move(yol), std::move(alanlar));
    co_return UrunBasligi::fromJson(m(azAlan(zarf, "data")));
}

// Goes straight through gonder, outside the stock flow, so an open stock push neither blocks it
// nor is changed by it.
QCoro::Task<QString> DepoUrunIstemci::pazaryeriMatrisi(bool acik, QString islemId) {
    QString yol = QStringLiteral("/depo/pazaryeri-matrisi");
    HttpGovde govde = matrisGovdesi(acik);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return s(azAlan(zarf, "message"));
}

QCoro::Task<std::optional<qint64>> DepoUrunIstemci::pazaryeriStokGonder(MatrisHucresi hucre, qint64 stok,
                                                                        StokUrunu urun) {
    // The local shared_ptr keeps the flow alive across the awaits below.
    const std::shared_ptr<StokAkisi> akis = stokAkisi_;
    Json yazma = stokYazmasi(hucre, stok, urun);
    // With 12 open for a cell, sending 15 there has to settle the 12 first; sending the identical
    // 12 again skips this block and goes to the flow directly.
    if (akis->asama() == YazmaAsamasi::belirsiz && akis->govde() != yazma) {
        // Another push while one is open: only once the list settles the open one.
        const YazmaSorgusu bulunan = co_await akis->durumuSor();
        if (bulunan != YazmaSorgusu::tamamlandi)
            throw durumHatasi(
                QStringLiteral("Önceki stok gönderiminin sonucu belirsiz; önce onu sonuçlandırın."));
        // Reached only once the open push is confirmed; the reset clears it so the flow can take
        // the new body. On the throw above, the old push stays in place.
        akis->sifirla();
    }
    // The sender copies yazma, so it has to be built before the next line moves yazma away.
    StokAkisi::Gonderim gonderim = akis->gonderim(this, yazma);
    const Json zarf = co_await akis->yazVeSonuclandir(std::move(yazma), std::move(gonderim), Json::object());
    co_return yeniStok(zarf);
}

YazmaAkisiTemeli &DepoUrunIstemci::stokGonderimAkisi() const {
    return *stokAkisi_;
}

bool DepoUrunIstemci::stokGonderimiBelirsiz() const {
    return stokAkisi_->asama() == YazmaAsamasi::belirsiz;
}

// An empty object means no push is open. The stock goes back from text to a number here, "12"
// becoming 12.
Json DepoUrunIstemci::stokGonderimi() const {
    if (!stokGonderimiBelirsiz())
        return Json::object();
    const Json y = stokAkisi_->govde().value_or(Json::object());
    return Json{{"pazaryeri", y.value("pazaryeri", std::string())},
                {"urun", y.value("urun", std::string())},
                {"stok", QString::fromStdString(y.value("stock", std::string())).toLongLong()}};
}

// True means nothing is left open, including when there was nothing to ask about.
QCoro::Task<bool> DepoUrunIstemci::stokGonderiminiOku() {
    const std::shared_ptr<StokAkisi> akis = stokAkisi_;
    if (akis->asama() != YazmaAsamasi::belirsiz)
        co_return true;
    // On false, or when the read-back throws, the reset is skipped and the push stays open for
    // another try.
    if (co_await akis->durumuSor() != YazmaSorgusu::tamamlandi)
        co_return false;
    akis->sifirla();
    co_return true;
}

QCoro::Task<> DepoUrunIstemci::stokGonderimiKaydedildiSay() {
    const std::shared_ptr<StokAkisi> akis = stokAkisi_;
    // The reset comes after the await, so a failure in recording leaves the flow as it is.
    co_await akis->kaydedildiSay();
    akis->sifirla();
}

// Takes no product or stock from the caller: the flow resends what it already holds, and the
// result is read as in a first push.
QCoro::Task<std::optional<qint64>> DepoUrunIstemci::stokGonderiminiYenidenGonder() {
    const std::shared_ptr<StokAkisi> akis = stokAkisi_;
    const Json zarf = co_await akis->yenidenGonderVeSonuclandir(Json::object());
    co_return yeniStok(zarf);
}

DepoUrunIstemci &depoUrunIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoUrunIstemci>();
}

} // namespace tarvix
