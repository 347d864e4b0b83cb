// The warehouse client's operations on cards and movements, over its transport.
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

using namespace depo_oku;

namespace {

// The message lies beside "data" at the top of the envelope, so this takes the whole answer and
// not veri(zarf).
QString mesaj(const Json &zarf) {
    return s(azAlan(zarf, "message"));
}

// Reads "data"."items" with the given reader, one record per element in the server's order. T
// cannot be deduced from the arguments, so the caller names it; oku may be a static fromJson or a
// lambda that carries more, such as the base address in kartAra.
template <class T, class Okuyucu> QList<T> ogeler(const Json &zarf, Okuyucu oku) {
    QList<T> liste;
    for (const Json &o : l(azAlan(veri(zarf), "items")))
        liste.append(oku(o));
    return liste;
}

// Built outside the coroutines: GCC 12 cannot compile string literals in braced lists there.
DepoIstemci::Alanlar tekAlan(const char *ad, const QString &deger) {
    return {{QString::fromLatin1(ad), deger}};
}

// Sets how far back hareketBul can see: a movement that is no longer among the rows of this one
// request is not found.
DepoIstemci::Alanlar sonHareketlerSorgusu() {
    return {{QStringLiteral("partial"), QStringLiteral("1")},
            {QStringLiteral("adet"), QStringLiteral("200")}};
}

// The movement a write under the id made, among the latest: a server whose rows carry no
// operation id cannot tell, and the user is left to look.
std::optional<DepoHareketSonucu> hareketiBul(const Json &satirlar, const QString &islemId) {
    // Becomes true once a row has the "islem_id" key, whatever its value. It separates "the server
    // reports ids and ours is not there" from "the server reports no ids".
    bool kimlikli = false;
    for (const Json &h : satirlar) {
        // The key must be checked before h["islem_id"] below: h is const, and reading a missing
        // key of a const object that way is undefined in nlohmann's Json.
        if (!h.is_object() || !h.contains("islem_id"))
            continue;
        kimlikli = true;
        // The time is cut out of "created_at" by position. In a text shaped YYYY-MM-DD 14:32:08
        // the date and the separator fill places 0 to 10, so mid(11, 5) gives 14:32; a text of 11
        // characters or fewer leaves the time empty.
        if (s(h["islem_id"]) == islemId)
            return DepoHareketSonucu{.mesaj = QStringLiteral("Hareket kaydedilmiş"),
                                     .hareket = KayitliHareket{.saat = s(azAlan(h, "created_at")).mid(11, 5),
                                                               .tip = s(azAlan(h, "hareket_tipi")),
                                                               .kartAd = s(azAlan(h, "kart_ad")),
                                                               .miktar = d(azAlan(h, "miktar"))}};
    }
    // Rows without a single id prove nothing about the write, so this throws instead of answering
    // none. An empty list is different: with no movements at all, none is a true answer.
    if (!kimlikli && !satirlar.empty())
        throw DepoHata(ModulHatasi(QStringLiteral("Sunucu hareketin hangi işlemle yazıldığını bildirmiyor."),
                                   std::nullopt, ApiErrorKind::unknown));
    // Reached with an empty list, or when ids were present and none matched.
    return std::nullopt;
}

// The address takes one field of a card at a time, named in "alan"; here that is the status. The
// value goes as the text "1" or "0", not as a JSON boolean.
Json durumGovdesi(bool aktif, qint64 kartId) {
    return Json{{"kart_id", kartId}, {"alan", "durum"}, {"deger", aktif ? "1" : "0"}};
}

// Cost and minimum stock stay the text the caller passed, so nothing is parsed or rounded here;
// the card id and the VAT rate go as JSON numbers.
Json ayarGovdesi(const QString &maliyet, qint64 kartId, int kdv, const QString &minStok, const QString &pb) {
    return Json{{"kart_id", kartId},
                {"birim_maliyet", maliyet.toStdString()},
                {"min_stok", minStok.toStdString()},
                {"kdv_orani", kdv},
                {"para_birimi", pb.toStdString()}};
}

// Shared by projeKaydet and verilisYeriKaydet, whose bodies hold just the name.
Json adGovdesi(const QString &ad) {
    return Json{{"ad", ad.toStdString()}};
}

} // namespace

// The text is taken by value, as in the other operations here: a coroutine's reference parameter
// could outlive what it refers to once the call is suspended.
QCoro::Task<QList<DepoKarti>> DepoIstemci::kartAra(QString q) {
    // Read before the wait: the client may go while it runs.
    const QUrl taban = client().tabanUrl();
    QString yol = QStringLiteral("/depo/kart-ara");
    Alanlar sorgu = tekAlan("q", q);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    // Capturing taban by reference is sound because ogeler calls the lambda before it returns,
    // while the coroutine's frame still holds taban.
    co_return ogeler<DepoKarti>(zarf, [&taban](const Json &o) { return DepoKarti::fromJson(o, taban); });
}

QCoro::Task<KartCozumu> DepoIstemci::kartCoz(QString metin, std::optional<qint64> kartId) {
    // Read before the wait: the client may go while it runs.
    const QUrl taban = client().tabanUrl();
    QString yol = QStringLiteral("/depo/kart-coz");
    // The id wins over the text: with kartId 42 and metin "vida" the query is kart_id=42 and
    // "vida" is not sent.
    Alanlar sorgu = kartId ? tekAlan("kart_id", QString::number(*kartId)) : tekAlan("q", metin);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return KartCozumu::fromJson(veri(zarf), taban);
}

QCoro::Task<UrunKartiDetayi> DepoIstemci::urunKarti(qint64 id) {
    // Read before the wait: the client may go while it runs.
    const QUrl taban = client().tabanUrl();
    QString yol = QStringLiteral("/depo/kart");
    Alanlar sorgu = tekAlan("id", QString::number(id));
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return UrunKartiDetayi::fromJson(veri(zarf), taban);
}

QCoro::Task<QString> DepoIstemci::kartDurumu(bool aktif, qint64 kartId, QString islemId) {
    QString yol = QStringLiteral("/depo/kart-alan");
    Json govde = durumGovdesi(aktif, kartId);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return mesaj(zarf);
}

// The body goes out as the caller built it, so it must already name the card and the fields to
// change.
QCoro::Task<QString> DepoIstemci::kartBilgiKaydet(Json govde, QString islemId) {
    QString yol = QStringLiteral("/depo/kart-bilgi");
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return mesaj(zarf);
}

QCoro::Task<QString> DepoIstemci::kartAyarlarKaydet(QString birimMaliyet, qint64 kartId, int kdvOrani,
                                                    QString minStok, QString paraBirimi, QString islemId) {
    QString yol = QStringLiteral("/depo/kart-ayarlar");
    Json govde = ayarGovdesi(birimMaliyet, kartId, kdvOrani, minStok, paraBirimi);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return mesaj(zarf);
}

// The picture and the removal flag are independent: each adds its own part to the form, and with
// neither the request holds only the card id.
QCoro::Task<QString> DepoIstemci::urunGorsel(std::optional<YuklenecekGorsel> gorsel, qint64 kartId, bool sil,
                                             QString islemId) {
    QString yol = QStringLiteral("/depo/urun-gorsel");
    Alanlar alanlar = tekAlan("kart_id", QString::number(kartId));
    if (sil)
        alanlar.append({QStringLiteral("sil"), QStringLiteral("1")});
    // Holds one file or none; the upload call takes a list, so an absent picture becomes an empty
    // one.
    YuklenecekGorseller dosyalar;
    if (gorsel)
        dosyalar.append(*gorsel);
    QString alan = QStringLiteral("gorsel");
    const Json zarf = co_await gonderDosyali(std::move(yol), std::move(alanlar), std::move(alan),
                                             std::move(dosyalar), std::move(islemId));
    co_return mesaj(zarf);
}

QCoro::Task<std::pair<qint64, QString>>
DepoIstemci::urunKaydet(Alanlar alanlar, YuklenecekGorseller gorseller, QString islemId) {
    QString yol = QStringLiteral("/depo/urun-kaydet");
    // The brackets are part of the field's name, which all the pictures share; urunGorsel sends
    // its single picture as "gorsel".
    QString alan = QStringLiteral("gorseller[]");
    const Json zarf = co_await gonderDosyali(std::move(yol), std::move(alanlar), std::move(alan),
                                             std::move(gorseller), std::move(islemId));
    // The two halves come from different levels of the answer: the id from inside "data", the
    // message from the envelope.
    co_return std::pair<qint64, QString>{i(azAlan(veri(zarf), "id")), mesaj(zarf)};
}

// Only the id is handed back; the server's message is dropped here.
QCoro::Task<qint64> DepoIstemci::depoKaydet(Json govde, QString islemId) {
    QString yol = QStringLiteral("/depo/depo-kaydet");
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return i(azAlan(veri(zarf), "id"));
}

QCoro::Task<HareketListesi> DepoIstemci::hareketler(HareketSorgusu sorgu) {
    QString yol = QStringLiteral("/depo/hareketler");
    Alanlar parametreler = sorgu.sorgu();
    // Added after the filter's own parameters, so HareketSorgusu does not have to know of it.
    parametreler.append({QStringLiteral("partial"), QStringLiteral("1")});
    const Json zarf = co_await al(std::move(yol), std::move(parametreler));
    co_return HareketListesi::fromJson(veri(zarf));
}

// Asks the same address as hareketler(), but without "partial" and with a page size of 1: only the
// options and the write right are read from the answer, so the rows are kept few.
QCoro::Task<HareketSecenekleri> DepoIstemci::hareketSecenekleri() {
    QString yol = QStringLiteral("/depo/hareketler");
    Alanlar sorgu = tekAlan("adet", QStringLiteral("1"));
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return HareketSecenekleri::fromJson(veri(zarf));
}

QCoro::Task<DepoHareketSonucu> DepoIstemci::hareketKaydet(Json govde, QString islemId) {
    QString yol = QStringLiteral("/depo/hareket");
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    // Gets the whole envelope, because the record reads the message outside "data" and finds the
    // movement by itself.
    co_return DepoHareketSonucu::fromJson(zarf);
}

// Lets a caller settle a write whose reply was lost: pass the id that write was sent with. A
// result means it was stored, while an exception leaves the question open.
QCoro::Task<std::optional<DepoHareketSonucu>> DepoIstemci::hareketBul(QString islemId) {
    QString yol = QStringLiteral("/depo/hareketler");
    Alanlar sorgu = sonHareketlerSorgusu();
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return hareketiBul(l(azAlan(veri(zarf), "items")), islemId);
}

QCoro::Task<IstasyonListeleri> DepoIstemci::istasyon() {
    QString yol = QStringLiteral("/depo/istasyon");
    const Json zarf = co_await al(std::move(yol));
    co_return IstasyonListeleri::fromJson(veri(zarf));
}

QCoro::Task<IdAd> DepoIstemci::projeKaydet(QString ad, QString islemId) {
    QString yol = QStringLiteral("/depo/proje-kaydet");
    Json govde = adGovdesi(ad);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    // The new record is "data" itself, with its id and name directly inside.
    co_return IdAd::json(veri(zarf));
}

// The same steps as projeKaydet with another address; the answer is read the same way.
QCoro::Task<IdAd> DepoIstemci::verilisYeriKaydet(QString ad, QString islemId) {
    QString yol = QStringLiteral("/depo/verilis-yeri-kaydet");
    Json govde = adGovdesi(ad);
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    co_return IdAd::json(veri(zarf));
}

QCoro::Task<QList<CariSecenegi>> DepoIstemci::cariAra(QString q) {
    QString yol = QStringLiteral("/depo/cari-ara");
    Alanlar sorgu = tekAlan("q", q);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    // These records need no base address, so the static reader is passed as it is, without a
    // lambda as in kartAra.
    co_return ogeler<CariSecenegi>(zarf, CariSecenegi::fromJson);
}

QCoro::Task<QList<FaturaSecenegi>> DepoIstemci::faturaAra(QString q) {
    QString yol = QStringLiteral("/depo/fatura-ara");
    Alanlar sorgu = tekAlan("q", q);
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    co_return ogeler<FaturaSecenegi>(zarf, FaturaSecenegi::fromJson);
}

// Joins the two steps below it: the body is made first and then sent. A caller that may have to
// repeat the write should make the body itself and keep it together with its id.
QCoro::Task<Json> DepoIstemci::transferKalemi(qint64 kartId, QString mod, qint64 transferId, double miktar,
                                              QString islemId) {
    Json govde = transferKalemGovdesi(kartId, mod, transferId, miktar);
    const Json ozet = co_await transferKalemiGonder(std::move(govde), std::move(islemId));
    co_return ozet;
}

// The quantity is sent as text, and mode "sil" overrides the one passed in: a call with 5 and
// "sil" sends the text of 0.0, while 5 and "ekle" sends that of 5. The mode itself is not checked
// here.
Json DepoIstemci::transferKalemGovdesi(qint64 kartId, const QString &mod, qint64 transferId, double miktar) {
    // A removed line carries no quantity of its own.
    return Json{{"transfer_id", transferId},
                {"kart_id", kartId},
                {"miktar", depoMiktarMetni(mod == u"sil" ? 0.0 : miktar).toStdString()},
                {"mod", mod.toStdString()}};
}

QCoro::Task<Json> DepoIstemci::transferKalemiGonder(Json govde, QString islemId) {
    QString yol = QStringLiteral("/depo/transfer-kalem");
    const Json zarf = co_await gonder(std::move(yol), std::move(govde), std::move(islemId));
    // The summary lies two levels down, under "data" and then "ozet". It is returned by value,
    // since zarf ends with this coroutine.
    co_return m(azAlan(m(azAlan(zarf, "data")), "ozet"));
}

// The counterpart of hareketBul for transfer lines, but it asks for one transfer's detail, so it
// does not depend on how many newer movements there are.
QCoro::Task<bool> DepoIstemci::transferIslemiVar(qint64 transferId, QString islemId) {
    QString yol = QStringLiteral("/depo/transfer/detay");
    Alanlar sorgu{{QStringLiteral("id"), QString::number(transferId)}};
    const Json zarf = co_await al(std::move(yol), std::move(sorgu));
    const Json islemler = azAlan(veri(zarf), "islem_idleri");
    // A missing or differently shaped list must not read as false, which would tell the caller
    // that the write was never stored. An empty array is a real answer and gives false.
    if (!islemler.is_array())
        throw DepoHata(ModulHatasi(QStringLiteral("Sunucu transferin işlemlerini bildirmiyor."), std::nullopt,
                                   ApiErrorKind::unknown));
    // Stops at the first match: with the ids "a1" and "b2", a search for "b2" ends with true at
    // the second. Inside the loop the variable i hides the reader i().
    for (const Json &i : islemler)
        if (s(i) == islemId)
            co_return true;
    co_return false;
}

} // namespace tarvix
