// The hub client's operations over its transport (pzm_istemci.cpp).
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/musteri_gecmisi.h"
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"
#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/tarvix_shared/core/api/http_yanit.h"

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// "/pazaryeri/<kanal>" + rest; a key that could steer the path is refused before any request.
QString kanalYolu(const char *kok, const QString &kanal, const QString &kalan = {}) {
    if (!PzmIstemci::kanalGecerli(kanal))
        throw PzmHata(*PzmHata::kodMetni(QStringLiteral("gecersiz_kanal"), Json::object()), std::nullopt,
                      ApiErrorKind::validation, Json::object(), QStringLiteral("gecersiz_kanal"));
    // The key needs no encoding once it has passed the check, but kalan is pasted in as it stands,
    // so callers run free text through parca first. For the channel "abc", kanalYolu("/orders/",
    // "abc", "/12/fatura") gives "/orders/abc/12/fatura".
    return QLatin1String(kok) + kanal + kalan;
}

QString pazaryeri(const QString &kanal, const QString &kalan = {}) {
    return kanalYolu("/pazaryeri/", kanal, kalan);
}

// parca keeps the order number one path component, so a slash inside it cannot add a segment.
// kalan has to bring its own leading slash.
QString siparis(const QString &kanal, const QString &no, const QString &kalan = {}) {
    return pazaryeri(kanal, QStringLiteral("/siparis/") + PzmIstemci::parca(no) + kalan);
}

// The same order under the other root, with no "/siparis" segment: the detail, the invoice preview
// and the invoice are addressed here, while the extras, the customer history and the shared label
// go through siparis().
QString order(const QString &kanal, const QString &no, const QString &kalan = {}) {
    return kanalYolu("/orders/", kanal, u'/' + PzmIstemci::parca(no) + kalan);
}

} // namespace

QCoro::Task<PzmYetenekler> PzmIstemci::yetenekler() const {
    // The rights are taken before the wait, so the record falls back on those held when the read
    // began, and nothing after the co_await touches this object.
    const PzmIzinler izin = izinler();
    const Json veri = co_await _getir(kYetenekYolu);
    co_return PzmYetenekler::json(veri, izin);
}

QCoro::Task<PzmOperasyon> PzmIstemci::operasyon(QString kanal) const {
    const PzmIzinler izin = izinler();
    // The path is built inside the coroutine, so a refused channel key reaches the caller as an
    // exception when the task is awaited, like a failed request.
    const Json veri = co_await _getir(pazaryeri(kanal, QStringLiteral("/operasyon")));
    co_return PzmOperasyon::json(veri, izin);
}

QCoro::Task<PzmSiparisListesi> PzmIstemci::siparisler(QString kanal, PzmSiparisSorgusu sorgu, int sayfa,
                                                      QDate bugun) const {
    const PzmIzinler izin = izinler();
    const QString yol = pazaryeri(kanal, QStringLiteral("/siparisler"));
    // The day is the caller's: this method reads no clock of its own.
    const Json veri = co_await _getir(yol, sorgu.sorgu(sayfa, bugun));
    co_return PzmSiparisListesi::json(veri, izin);
}

// Besides feeding detayPaketi, this read is what pzmKalemKontrol uses to find out whether an
// earlier line save went through, so its finance lines must come from the server and not from a
// cache.
QCoro::Task<PzmSiparisEki> PzmIstemci::siparisEki(QString kanal, QString no) const {
    const PzmIzinler izin = izinler();
    const Json veri = co_await _getir(siparis(kanal, no));
    co_return PzmSiparisEki::json(veri, izin);
}

QCoro::Task<PzmSiparisDetayi> PzmIstemci::siparisDetayi(QString kanal, QString no) const {
    const Json veri = co_await _getir(order(kanal, no));
    co_return PzmSiparisDetayi::json(veri);
}

// Joins two reads of unequal weight: without the order detail there is no package and its failure
// is thrown, while failed extras only leave their part empty and travel along as ek.hata.
QCoro::Task<PzmDetayPaketi> PzmIstemci::detayPaketi(QString kanal, QString no) const {
    const QString yol = order(kanal, no); // a bad key fails before either request
    // The copy lives in the coroutine's frame, so the client both child reads run on stays alive
    // while this call is suspended, even if the caller's client goes away.
    const PzmIstemci ben = *this;
    // A QCoro task runs as soon as it is created, so both requests are under way before the first
    // is awaited and the waits overlap.
    QCoro::Task<IstekYaniti<PzmSiparisEki>> ekGorevi = yanitiBekle(ben.siparisEki(kanal, no));
    QCoro::Task<IstekYaniti<PzmSiparisDetayi>> detayGorevi = yanitiBekle(ben.siparisDetayi(kanal, no));
    IstekYaniti<PzmSiparisDetayi> detay = co_await std::move(detayGorevi);
    // The extras' request is awaited either way, so it never outlives this call.
    IstekYaniti<PzmSiparisEki> ek = co_await std::move(ekGorevi);
    // Thrown only now, after both tasks have ended.
    if (detay.hata)
        std::rethrow_exception(detay.hata);
    co_return PzmDetayPaketi{std::move(*detay.deger), std::move(ek.deger), ek.hata};
}

QCoro::Task<MusteriGecmisi> PzmIstemci::musteriGecmisi(QString kanal, QString no) const {
    const Json veri = co_await _getir(siparis(kanal, no, QStringLiteral("/musteri-gecmisi")));
    co_return MusteriGecmisi::json(veri);
}

QCoro::Task<PzmFaturaOnizleme> PzmIstemci::faturaOnizleme(QString kanal, QString no) const {
    const Json veri = co_await _getir(order(kanal, no, QStringLiteral("/fatura-onizleme")));
    co_return PzmFaturaOnizleme::json(veri);
}

// Goes through _post and not _yazZarf, because a refusal inside a 200 has to come back as a
// result. A 200 with {"success": false} is returned to the caller; a 201 with an object, or a 200
// with an array, is thrown.
QCoro::Task<PzmFaturaSonucu> PzmIstemci::faturaKes(QString kanal, QString no, QString istekKimligi) const {
    const QString yol = order(kanal, no, QStringLiteral("/fatura"));
    const PzmIstemci ben = *this;
    // Invoicing gets 120 s, twice kYazmaSuresi. The call is made on the local copy because _bildir
    // is still needed after the wait.
    const HttpYanit yanit = co_await ben._post(yol, std::nullopt, std::move(istekKimligi), 120s, true);
    // Its own rule: only a 200 with an object is an answer, which may still say it failed.
    if (yanit.durum == 200 && yanit.govde.is_object())
        co_return PzmFaturaSonucu::zarftan(yanit.govde);
    // A status of 0 means there is none, and the error then carries no status instead of a zero.
    const std::optional<int> durum = yanit.durum ? std::optional<int>(yanit.durum) : std::nullopt;
    throw ben._bildir(yol, PzmHata::yanittan(durum, yanit.govde, true));
}

QCoro::Task<PzmOrtakEtiket> PzmIstemci::ortakEtiket(QString kanal, QString no) const {
    const QString yol = siparis(kanal, no, QStringLiteral("/ortak-etiket"));
    const QString kimliksiz;
    // A POST that is flagged as no write (the last argument), which makes its failures count as a
    // read's.
    const Json zarf = co_await _yazZarf(yol, std::nullopt, kimliksiz, false);
    co_return PzmOrtakEtiket::json(azM(azAlan(zarf, "data")));
}

// Only the amounts that hold a value enter the body, so a missing one leaves the server's figure
// alone while 0.0 is sent as a real zero: hizmet 0.0 alone gives kalem_id and "hizmet": 0.0. Mind
// the order of the arguments: hizmet stands before the request id, kargo and maliyet after it, and
// the compiler will not notice kargo and maliyet being swapped.
QCoro::Task<PzmKalemGuncellemeSonucu>
PzmIstemci::kalemGuncelle(QString kanal, qint64 kalemId, std::optional<double> hizmet, QString istekKimligi,
                          std::optional<double> kargo, std::optional<double> maliyet) const {
    Json govde{{"kalem_id", kalemId}};
    if (maliyet)
        govde["maliyet"] = *maliyet;
    if (kargo)
        govde["kargo"] = *kargo;
    if (hizmet)
        govde["hizmet"] = *hizmet;
    const Json zarf = co_await _yazZarf(pazaryeri(kanal, QStringLiteral("/siparis-kalem")), std::move(govde),
                                        std::move(istekKimligi));
    // The finance may be missing from the answer; the line editor then keeps the one it has.
    co_return PzmKalemGuncellemeSonucu{PzmSiparisFinansi::oku(azAlan(azAlan(zarf, "data"), "finans")),
                                       crS(azAlan(zarf, "message"))};
}

QCoro::Task<PzmCekimSonucu> PzmIstemci::siparisCek(QString kanal, QString istekKimligi) const {
    // The pull asks for a fixed 3 days, unlike soruSenkron, where the caller chooses. Its answer
    // may take 180 s, three times the usual write limit.
    Json govde{{"gun", 3}};
    const Json zarf = co_await _yazZarf(pazaryeri(kanal, QStringLiteral("/siparis-cek")), std::move(govde),
                                        std::move(istekKimligi), true, 180s);
    co_return PzmCekimSonucu::json(azM(azAlan(zarf, "data")));
}

QCoro::Task<PzmIslemeAlSonucu> PzmIstemci::islemeAl(QString kanal, QList<QString> nolar,
                                                    QString istekKimligi) const {
    // Started as an array, because a default Json is null and an empty list would then be sent as
    // null instead of []. The numbers go into the body as given, neither trimmed nor encoded,
    // unlike those put into a path.
    Json liste = Json::array();
    for (const QString &no : nolar)
        liste.push_back(no.toStdString());
    Json govde{{"siparis_nolar", std::move(liste)}};
    // The limit grows with the batch: 10 orders get 60 + 30 = 90 s, and from 90 orders on (60 +
    // 270) it stays at 330 s.
    const std::chrono::milliseconds sure = islemeAlSuresi(nolar.size());
    const Json zarf = co_await _yazZarf(pazaryeri(kanal, QStringLiteral("/siparis/isleme-al")),
                                        std::move(govde), std::move(istekKimligi), true, sure);
    co_return PzmIslemeAlSonucu::json(azM(azAlan(zarf, "data")));
}

QCoro::Task<PzmSoruSayfasi> PzmIstemci::sorular(QString kanal, PzmSoruSorgusu sorgu) const {
    const Json veri = co_await _getir(pazaryeri(kanal, QStringLiteral("/sorular")), sorgu.sorgu());
    co_return PzmSoruSayfasi::json(veri);
}

QCoro::Task<PzmSoruDetayi> PzmIstemci::soru(QString kanal, qint64 id) const {
    const Json veri = co_await _getir(pazaryeri(kanal, QStringLiteral("/soru/") + QString::number(id)));
    co_return PzmSoruDetayi::json(veri);
}

QCoro::Task<PzmSoruCevabi> PzmIstemci::soruCevapla(QString kanal, qint64 id, QString cevap, bool ai,
                                                   QString istekKimligi) const {
    // The answer is sent exactly as passed, without trimming; "kaynak" records whether the text
    // came as an AI draft or from the panel.
    Json govde{{"cevap", cevap.toStdString()}, {"kaynak", ai ? "ai" : "panel"}};
    const QString yol = pazaryeri(kanal, QStringLiteral("/soru/%1/cevapla").arg(id));
    const Json zarf = co_await _yazZarf(yol, std::move(govde), std::move(istekKimligi));
    PzmSoruCevabi c;
    c.mesaj = crS(azAlan(zarf, "message"));
    if (c.mesaj.isEmpty())
        c.mesaj = QStringLiteral("Cevap gönderildi.");
    // The question is filled in only from a non-empty object; otherwise c.soru keeps its default
    // and the caller has just the message.
    if (const Json &s = azAlan(azAlan(zarf, "data"), "soru"); s.is_object() && !s.empty())
        c.soru = PzmSoru::json(s);
    co_return c;
}

QCoro::Task<QString> PzmIstemci::soruAiTaslak(QString kanal, qint64 id) const {
    const QString yol = pazaryeri(kanal, QStringLiteral("/soru/%1/ai-oner").arg(id));
    const Json zarf = co_await _yazZarf(yol, std::nullopt);
    const QString cevap = crS(azAlan(azAlan(zarf, "data"), "cevap"));
    // An accepted envelope without a draft is still a failure here, so a returned text is never
    // empty. This error carries no status and does not pass through _bildir, as the server refused
    // nothing.
    if (cevap.isEmpty())
        throw PzmHata(QStringLiteral("Yapay zekâ bu soru için taslak üretemedi."), std::nullopt,
                      ApiErrorKind::invalidResponse);
    co_return cevap;
}

QCoro::Task<QString> PzmIstemci::soruSenkron(QString kanal, int gun) const {
    Json govde{{"gun", gun}};
    const QString yol = pazaryeri(kanal, QStringLiteral("/sorular/senkron"));
    const QString kimliksiz;
    // Runs under the same 180 s limit as the order pull.
    const Json zarf = co_await _yazZarf(yol, std::move(govde), kimliksiz, true, 180s);
    const QString mesaj = crS(azAlan(zarf, "message"));
    co_return mesaj.isEmpty() ? QStringLiteral("Sorular güncellendi.") : mesaj;
}

QCoro::Task<PzmUrunSayfasi> PzmIstemci::urunler(QString kanal, QString q, int sayfa) const {
    Sorgu sorgu;
    // A blank search is left out of the query, not sent as an empty "q"; the page number always
    // goes.
    if (const QString t = q.trimmed(); !t.isEmpty())
        sorgu.append({QStringLiteral("q"), t});
    sorgu.append({QStringLiteral("sayfa"), QString::number(sayfa)});
    const Json veri = co_await _getir(pazaryeri(kanal, QStringLiteral("/urunler")), std::move(sorgu));
    co_return PzmUrunSayfasi::json(veri);
}

QCoro::Task<PzmUrunSatis> PzmIstemci::urunSatis(QString kanal, QString ay, QString q,
                                                QString siparisNo) const {
    // Each filter is optional and left out when empty. ay is passed on as it is, while the search
    // text and the order number are trimmed first, so a text of spaces counts as no filter.
    Sorgu sorgu;
    if (!ay.isEmpty())
        sorgu.append({QStringLiteral("ay"), ay});
    if (const QString t = q.trimmed(); !t.isEmpty())
        sorgu.append({QStringLiteral("q"), t});
    if (const QString t = siparisNo.trimmed(); !t.isEmpty())
        sorgu.append({QStringLiteral("siparis_no"), t});
    const Json veri = co_await _getir(pazaryeri(kanal, QStringLiteral("/urun-satis")), std::move(sorgu));
    co_return PzmUrunSatis::json(veri);
}

QCoro::Task<PzmAnaOzet> PzmIstemci::anaOzet(QString kanal, QString ay) const {
    // The false lets the server's own message through unchecked by guvenli.
    QCoro::Task<Json> okuma = _ozetGetir(pazaryeri(kanal, QStringLiteral("/ana-sayfa-ozeti")),
                                         Sorgu{{QStringLiteral("ay"), ay}}, false);
    const Json veri = co_await std::move(okuma);
    co_return PzmAnaOzet::json(veri);
}

// Works on the raw transport answer instead of _zarf, since a summary may come with or without an
// envelope. Each failure leaves through _bildir if it is a PzmHata from the transport or a refused
// answer.
QCoro::Task<Json> PzmIstemci::_ozetGetir(QString yol, Sorgu sorgu, bool guvenliMesaj) const {
    // Both aktarim_ and _bildir are used around the wait, so they are taken from a copy held by
    // this coroutine.
    const PzmIstemci ben = *this;
    ModulIstegi istek{.yol = yol, .sorgu = std::move(sorgu), .yanitTuru = HttpYanitTuru::otomatik};
    HttpYanit yanit;
    try {
        yanit = co_await ben.aktarim_.ham(std::move(istek));
    } catch (const PzmHata &h) {
        throw ben._bildir(yol, h);
    }
    const Json &g = yanit.govde;
    // Only the boolean false refuses. A 200 with {"success": true, "data": {...}} yields the inner
    // object, a 200 with a bare object yields that object, and a 200 with a list falls through to
    // the failure below.
    if (yanit.durum >= 200 && yanit.durum < 400 && g.is_object() && azAlan(g, "success") != Json(false)) {
        const Json &veri = azAlan(g, "data");
        co_return veri.is_object() ? veri : g;
    }
    // Built for its classification: the status, kind, server code, right and missing-route flag
    // are taken over from it below, and only the text is chosen anew.
    const PzmHata temel =
        PzmHata::yanittan(yanit.durum ? std::optional<int>(yanit.durum) : std::nullopt, g, false);
    QString mesaj = crS(azAlan(g, "message"));
    // An unfit message is emptied so that it takes the same way as a missing one and the fixed
    // text is shown.
    if (guvenliMesaj && !ModulHatasi::guvenli(mesaj, 300))
        mesaj.clear();
    throw ben._bildir(yol, PzmHata(mesaj.isEmpty() ? QStringLiteral("Özet alınamadı.") : mesaj, temel.kod(),
                                   temel.kind(), azM(azAlan(g, "data")), temel.sunucuKodu(), temel.yetenek(),
                                   false, temel.rotaYok()));
}

} // namespace tarvix
