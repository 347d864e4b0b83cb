// The quote client's operations: each builds its request, goes through the client's transport
// calls and reads its record from the accepted envelope's content.
#include "app/ekranlar/teklif/teklif_istemci.h"

#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_durum.h"
#include "app/ekranlar/teklif/tkl_kalem.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_sihirbaz.h"

namespace tarvix {

namespace {

// belgeYolu(42, "/sil") gives "/teklif/belgeler/42/sil", and without son the path of the document
// itself. The endings matter beyond routing: yetenekIcin derives the needed right from them.
QString belgeYolu(qint64 id, const char *son = "") {
    return QStringLiteral("/teklif/belgeler/%1%2").arg(id).arg(QLatin1String(son));
}

// A line is addressed by its own id, with no document id: kalemYolu(7, "/gorsel") gives
// "/teklif/kalemler/7/gorsel". Adding, ordering and bulk changes go through belgeYolu instead.
QString kalemYolu(qint64 kalemId, const char *son = "") {
    return QStringLiteral("/teklif/kalemler/%1%2").arg(kalemId).arg(QLatin1String(son));
}

// A write on one part of a document, answered with its envelope's content.
QCoro::Task<Json> belgeParcasiYaz(TeklifIstemci &istemci, qint64 id, const char *son, Json govde) {
    QString yol = belgeYolu(id, son);
    QCoro::Task<Json> is = istemci.yaz(std::move(yol), std::move(govde));
    const Json kabul = co_await is;
    co_return TeklifIstemci::icerik(kabul);
}

// Keeps the given order, since for sirala the order is the message: {3, 1, 2} becomes [3,1,2].
// Starting from Json::array() makes an empty list [] rather than null.
Json idListesi(const QList<qint64> &idler) {
    Json l = Json::array();
    for (qint64 id : idler)
        l.push_back(id);
    return l;
}

// A creation's answer without the new document may still have made one: only a repeat under the
// same key is safe then.
TeklifYeniBelge yeniBelge(const Json &kabul) {
    TeklifYeniBelge b = TeklifYeniBelge::json(TeklifIstemci::icerik(kabul));
    // An id of 0 or less counts as no document, even though the envelope itself was accepted.
    if (b.id <= 0)
        throw TeklifHata::belirsizYazma();
    return b;
}

// Reads the envelope rather than its content, because icerik leaves the envelope's "message" out.
QString mesajVeya(const Json &kabul, const QString &yedek) {
    const QString m = tklS(azAlan(kabul, "message"));
    return m.isEmpty() ? yedek : m;
}

} // namespace

QCoro::Task<TeklifDetay> TeklifIstemci::detay(qint64 id) {
    // Checked before any request is made. As this is a coroutine, the exception reaches the caller
    // when the task is awaited, not at the call.
    if (id <= 0)
        throw TeklifHata(TeklifHata::kBelgeDonmedi, std::nullopt, ApiErrorKind::invalidResponse);
    const Json kabul = co_await getir(belgeYolu(id));
    co_return TeklifDetay::json(icerik(kabul));
}

// Although it is a read, yetenekIcin ties this path to "quotes.create", unlike the module's other
// GETs.
QCoro::Task<TeklifSihirbazVerisi> TeklifIstemci::sihirbaz(qint64 cariId) {
    Sorgu sorgu{{QStringLiteral("cari_id"), QString::number(cariId)}};
    const Json kabul = co_await getir(QStringLiteral("/teklif/sihirbaz"), std::move(sorgu));
    co_return TeklifSihirbazVerisi::json(icerik(kabul));
}

// Asks for the first page of at most 10 active customers, so further matches are not fetched. The
// path lies outside "/teklif", so yetenekIcin has no key for it.
QCoro::Task<QList<TeklifCariAdayi>> TeklifIstemci::cariAra(QString q) {
    Sorgu sorgu{{QStringLiteral("q"), q.trimmed()},
                {QStringLiteral("durum"), QStringLiteral("aktif")},
                {QStringLiteral("limit"), QStringLiteral("10")},
                {QStringLiteral("sayfa"), QStringLiteral("1")}};
    const Json kabul = co_await getir(QStringLiteral("/cari"), std::move(sorgu));
    co_return TeklifCariAdayi::liste(icerik(kabul));
}

QCoro::Task<TeklifYeniBelge> TeklifIstemci::olustur(Json alanlar, QString anahtar) {
    Json govde = tklM(alanlar);
    // Set after the caller's fields are taken over, so anahtar replaces any "istemci_anahtari"
    // already among them. The caller must pass the same value again when repeating an uncertain
    // creation.
    govde["istemci_anahtari"] = anahtar.toStdString();
    const Json kabul = co_await yaz(QStringLiteral("/teklif/belgeler"), std::move(govde));
    co_return yeniBelge(kabul);
}

// The key is the whole body; the source document is named by the path alone.
QCoro::Task<TeklifYeniBelge> TeklifIstemci::kopyala(qint64 id, QString anahtar) {
    Json govde{{"istemci_anahtari", anahtar.toStdString()}};
    const Json kabul = co_await yaz(belgeYolu(id, "/kopyala"), std::move(govde));
    co_return yeniBelge(kabul);
}

// Works as kopyala does, down to the uncertain failure when no new id comes back; only the path
// ending differs.
QCoro::Task<TeklifYeniBelge> TeklifIstemci::revizyon(qint64 id, QString anahtar) {
    Json govde{{"istemci_anahtari", anahtar.toStdString()}};
    const Json kabul = co_await yaz(belgeYolu(id, "/revizyon"), std::move(govde));
    co_return yeniBelge(kabul);
}

QCoro::Task<TeklifKalemSonucu> TeklifIstemci::kalemEkle(qint64 id, Json govde, QString anahtar,
                                                        QList<qint64> satirlar) {
    Json g = tklM(govde);
    g["istemci_anahtari"] = anahtar.toStdString();
    const Json kabul = co_await yaz(belgeYolu(id, "/kalemler"), std::move(g));
    TeklifKalemSonucu sonuc = TeklifKalemSonucu::json(icerik(kabul), satirlar);
    // The line's presence is tested before its id is read. As with a new document, an accepted
    // answer without a usable line may still have added one, so the failure is the uncertain one.
    if (!sonuc.kalem || sonuc.kalem->id() <= 0)
        throw TeklifHata::belirsizYazma();
    co_return sonuc;
}

// The change is posted to the line's bare path, with no ending. Unlike kalemEkle, it does not
// insist on a line in the answer, because nothing new was created that could be lost.
QCoro::Task<TeklifKalemSonucu> TeklifIstemci::kalemGuncelle(qint64 kalemId, Json degisiklik,
                                                            QList<qint64> satirlar) {
    const Json kabul = co_await yaz(kalemYolu(kalemId), std::move(degisiklik));
    co_return TeklifKalemSonucu::json(icerik(kabul), satirlar);
}

// The body is an empty object, as the path says everything. Removing a line counts as editing the
// quote, not as deleting it.
QCoro::Task<TeklifKalemSonucu> TeklifIstemci::kalemSil(qint64 kalemId, QList<qint64> satirlar) {
    const Json kabul = co_await yaz(kalemYolu(kalemId, "/sil"), Json::object());
    co_return TeklifKalemSonucu::json(icerik(kabul), satirlar);
}

// sira serves twice: it is sent as the new order and then read as the display order of the totals.
// It is a by-value parameter, so it is still there after the wait.
QCoro::Task<TeklifKalemSonucu> TeklifIstemci::sirala(qint64 id, QList<qint64> sira) {
    Json govde{{"sira", idListesi(sira)}};
    const Json kabul = co_await yaz(belgeYolu(id, "/kalemler/sirala"), std::move(govde));
    co_return TeklifKalemSonucu::json(icerik(kabul), sira);
}

QCoro::Task<TeklifKalemSonucu> TeklifIstemci::topluPara(qint64 id, QString paraBirimi,
                                                        QList<qint64> satirlar) {
    // Only the currency is sent; satirlar stays on this side and serves to read the answer.
    Json govde{{"para_birimi", paraBirimi.toStdString()}};
    const Json kabul = co_await yaz(belgeYolu(id, "/kalemler/para"), std::move(govde));
    co_return TeklifKalemSonucu::json(icerik(kabul), satirlar);
}

QCoro::Task<Json> TeklifIstemci::kalemGorsel(qint64 kalemId, QString ad, std::optional<QByteArray> bayt,
                                             QString islem) {
    const QString yol = kalemYolu(kalemId, "/gorsel");
    // Without bytes the picture request is an ordinary JSON write, so yaz does the envelope check
    // and the reporting.
    if (!bayt) {
        Json govde{{"islem", islem.toStdString()}};
        const Json kabul = co_await yaz(yol, std::move(govde), kUzunSure);
        co_return icerik(kabul);
    }
    HttpCokParca form;
    // The part is labelled image/jpeg whatever ad says, and an empty ad becomes "gorsel.jpg" so
    // that the part has a file name.
    form.parcalar.append(HttpParca::dosya(QStringLiteral("gorsel"),
                                          ad.isEmpty() ? QStringLiteral("gorsel.jpg") : ad, *bayt,
                                          QByteArrayLiteral("image/jpeg")));
    const HttpYanit yanit = co_await post(yol, HttpGovde(std::move(form)), kUzunSure);
    // post returns an answer of any status, so it has to pass through zarf before its content is
    // read. The form has no JSON form, hence the empty object, and true marks the request as a
    // write.
    const Json kabul = zarf(yol, QByteArrayLiteral("POST"), yanit, Json::object(), true);
    co_return icerik(kabul);
}

QCoro::Task<QString> TeklifIstemci::alan(qint64 id, QString alanAdi, QString deger) {
    Json govde{{"alan", alanAdi.toStdString()}, {"deger", deger.toStdString()}};
    const Json kabul = co_await yaz(belgeYolu(id, "/alan"), std::move(govde));
    const Json c = icerik(kabul);
    // The server may store something other than what was typed: if "A " is sent and "A" comes
    // back, the result is "A". An empty "deger" that is present still wins. The contains test is
    // needed because reading a missing key of a const Json is undefined.
    co_return c.contains("deger") ? tklS(c["deger"]) : deger;
}

QCoro::Task<> TeklifIstemci::notKaydet(qint64 id, QString notMetni) {
    Json govde{{"not", notMetni.toStdString()}};
    // The content is dropped, but the wait is still needed: a refused note is thrown from here.
    co_await yaz(belgeYolu(id, "/not"), std::move(govde));
}

QCoro::Task<TeklifDurumSonucu> TeklifIstemci::durum(qint64 id, QString durumKod, QString notMetni) {
    // yetenekIcin looks up "durum_kod" in this body to tell an approval from an edit, so the key
    // must keep the same name in both places.
    Json govde{{"durum_kod", durumKod.toStdString()}, {"not", notMetni.toStdString()}};
    const Json kabul = co_await yaz(belgeYolu(id, "/durum"), std::move(govde));
    co_return TeklifDurumSonucu::json(icerik(kabul), durumKod);
}

QCoro::Task<Json> TeklifIstemci::sablon(qint64 id, qint64 sablonId) {
    return belgeParcasiYaz(*this, id, "/sablon", Json{{"sablon_id", sablonId}});
}

QCoro::Task<Json> TeklifIstemci::ustBilgi(qint64 id, qint64 bannerId) {
    return belgeParcasiYaz(*this, id, "/ust-bilgi", Json{{"banner_id", bannerId}});
}

// The choice is turned into JSON before the write starts. "varsayilan" also decides the right:
// true needs "quotes.settings", false "quotes.edit".
QCoro::Task<Json> TeklifIstemci::gorunum(qint64 id, TeklifGorunum secim, bool varsayilan) {
    return belgeParcasiYaz(*this, id, "/gorunum",
                           Json{{"gorunum", secim.json()}, {"varsayilan", varsayilan}});
}

QCoro::Task<Json> TeklifIstemci::banka(qint64 id, QString bankaId) {
    // The bank id travels as text, unlike the numeric template and banner ids.
    return belgeParcasiYaz(*this, id, "/banka", Json{{"banka_id", bankaId.toStdString()}});
}

QCoro::Task<Json> TeklifIstemci::kalemKdv(qint64 id, bool dahil) {
    return belgeParcasiYaz(*this, id, "/kalemler/kdv", Json{{"dahil", dahil}});
}

// Both kinds of deletion use one path and one right; only "kalici" and the fallback message
// differ.
QCoro::Task<QString> TeklifIstemci::sil(qint64 id, bool kalici) {
    Json govde{{"kalici", kalici}};
    const Json kabul = co_await yaz(belgeYolu(id, "/sil"), std::move(govde));
    co_return mesajVeya(kabul, kalici ? QStringLiteral("Belge kalıcı olarak silindi.")
                                      : QStringLiteral("Belge çöp kutusuna taşındı."));
}

QCoro::Task<QString> TeklifIstemci::geriAl(qint64 id) {
    const Json kabul = co_await yaz(belgeYolu(id, "/geri-al"), Json::object());
    co_return mesajVeya(kabul, QStringLiteral("Belge geri alındı."));
}

// Sent through yaz because the server takes it as a POST; yetenekIcin has its own rule for
// "/kontrol" so that viewing rights are enough.
QCoro::Task<TeklifKontrol> TeklifIstemci::kontrol(qint64 id) {
    const Json kabul = co_await yaz(belgeYolu(id, "/kontrol"), Json::object());
    co_return TeklifKontrol::json(icerik(kabul));
}

QCoro::Task<> TeklifIstemci::waOnayla(qint64 gonderimId) {
    // The path names the sending, not the document, so neither path helper fits. Its ending maps
    // to "quotes.send".
    co_await yaz(QStringLiteral("/teklif/gonderimler/%1/wa-onayla").arg(gonderimId), Json::object());
}

} // namespace tarvix
