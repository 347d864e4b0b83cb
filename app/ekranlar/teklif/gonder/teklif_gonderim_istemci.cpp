// The quote client's send, share-link and archive operations.
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

namespace {

// The suffix is appended straight after the id, so it has to bring its own leading slash: id 7
// with "/link" gives "/teklif/belgeler/7/link". It is read as Latin-1, which suits the plain ASCII
// literals passed here.
QString belgeYolu(qint64 id, const char *son) {
    return QStringLiteral("/teklif/belgeler/%1%2").arg(id).arg(QLatin1String(son));
}

} // namespace

QCoro::Task<TeklifGonderimVerisi> TeklifIstemci::gonderimVerisi(qint64 id) {
    QString yol = belgeYolu(id, "/gonderim");
    const Json kabul = co_await getir(std::move(yol));
    co_return TeklifGonderimVerisi::json(icerik(kabul));
}

// Uses yazHam instead of yaz so that a refusal comes back as a reply to be sorted here. A
// duplicate becomes a normal result; any other failure goes to zarf first with its status and
// body.
QCoro::Task<TeklifGonderSonucu> TeklifIstemci::gonder(qint64 id, Json govde, QString kimlik) {
    const QString yol = belgeYolu(id, "/gonder");
    // The body is passed without a move because zarf needs it again below on a failure; kimlik is
    // not read again and can be moved.
    const Ham ham = co_await yazHam(yol, govde, std::move(kimlik));
    const Json c = ham.veri();
    // A refused duplicate is an answer: the screen explains the earlier attempt with it.
    if (!ham.basarili() && !tklB(azAlan(c, "mukerrer"))) {
        HttpYanit yanit;
        yanit.durum = ham.durum;
        yanit.govde = ham.govde;
        zarf(yol, QByteArrayLiteral("POST"), yanit, govde, true);
    }
    co_return TeklifGonderSonucu{.gonderimId = crI(azAlan(c, "gonderim_id")),
                                 .mukerrer = tklB(azAlan(c, "mukerrer")),
                                 .basarili = ham.basarili(),
                                 .link = tklS(azAlan(c, "link")),
                                 .url = tklS(azAlan(c, "url")),
                                 .mesaj = ham.mesaj(),
                                 .not_ = tklS(azAlan(c, "not"))};
}

QCoro::Task<TeklifLinkSonucu> TeklifIstemci::linkOlustur(qint64 id, bool aksiyon, int gun, bool indirme,
                                                         bool sifirFiyatOnay, QString kimlik) {
    Json govde{{"gun", gun}, {"indirme", indirme}, {"aksiyon", aksiyon}};
    // The confirmation key is left out altogether unless it was given, and it travels as the
    // number 1, while "indirme" and "aksiyon" are JSON booleans.
    if (sifirFiyatOnay)
        govde["sifir_fiyat_onay"] = 1;
    QString yol = belgeYolu(id, "/link");
    const Json kabul = co_await yaz(std::move(yol), std::move(govde), std::nullopt, std::move(kimlik));
    co_return TeklifLinkSonucu::json(icerik(kabul));
}

QCoro::Task<> TeklifIstemci::linkIptal(qint64 linkId, QString kimlik) {
    QString yol = QStringLiteral("/teklif/linkler/%1/iptal").arg(linkId);
    // The reply's content is dropped, so finishing without an exception is the only result the
    // caller gets.
    co_await yaz(std::move(yol), Json::object(), std::nullopt, std::move(kimlik));
}

QCoro::Task<std::optional<TeklifArsivDosyasi>> TeklifIstemci::pdfArsivle(qint64 id, QString kimlik) {
    QString yol = belgeYolu(id, "/pdf/arsivle");
    const Json kabul = co_await yaz(std::move(yol), Json::object(), kUzunSure, std::move(kimlik));
    const Json c = icerik(kabul);
    const Json &dosya = azAlan(c, "dosya");
    // The record may sit under "dosya" or directly in the content. A "dosya" that is missing,
    // empty or not an object falls back to the content itself. Both are references, so c has to
    // stay alive until the record has been read.
    const Json &kayit = dosya.is_object() && !dosya.empty() ? dosya : c;
    TeklifArsivDosyasi d = TeklifArsivDosyasi::json(kayit);
    // A record without a positive id is no archived file: an id of 0 yields nullopt and not a
    // half-filled entry.
    if (d.id < 1)
        co_return std::nullopt;
    co_return d;
}

QCoro::Task<QByteArray> TeklifIstemci::arsivPdf(qint64 dosyaId, std::shared_ptr<HttpIptal> iptal) {
    QString yol = QStringLiteral("/teklif/arsiv/%1").arg(dosyaId);
    const QByteArray bayt = co_await pdfGetir(std::move(yol), std::move(iptal));
    co_return bayt;
}

} // namespace tarvix
