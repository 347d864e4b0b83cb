/*
 * Sends the campaign analysis requests of a channel and turns the replies into typed results. Each
 * request method builds the channel's path, awaits a copy of the shared PzmIstemci and reads the
 * JSON it gets back; preview and save upload the same kind of multipart form. The provider at the
 * end wraps the analysis read, keyed by channel, import and days, and is what the controller
 * watches.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_urun_islemci.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

using namespace std::chrono_literals;

HttpCokParca PzmKampanyaIstemci::_kampanyaFormu(const QString &dosyaAdi, const QByteArray &veri,
                                                const QList<std::pair<QString, QString>> &alanlar) {
    // The plain fields go before the file. Preview passes no fields; save passes its metadata and
    // the VAT flag.
    HttpCokParca f;
    for (const auto &[ad, deger] : alanlar)
        f.parcalar << HttpParca::alan(ad, deger);
    HttpParca dosya = HttpParca::dosya(QStringLiteral("dosyalar[]"), dosyaAdi, veri);
    // Drops the content type that HttpParca::dosya may have set, so this part names none.
    dosya.icerikTuru.clear();
    f.parcalar << std::move(dosya);
    return f;
}

QCoro::Task<PzmKampanyaAnalizi> PzmKampanyaIstemci::kampanyaAnalizi(QString kanal, qint64 aktarim,
                                                                    QString bas, QString bit) const {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/kampanya-analizi"));
    PzmIstemci::Sorgu sorgu;
    // An import of 0 and empty days mean "no filter" and are left out of the query instead of
    // being sent as empty values.
    if (aktarim > 0)
        sorgu.append({QStringLiteral("aktarim"), QString::number(aktarim)});
    if (!bas.isEmpty())
        sorgu.append({QStringLiteral("bas"), bas});
    if (!bit.isEmpty())
        sorgu.append({QStringLiteral("bit"), bit});
    // The copy lives in the coroutine frame. The provider calls this method on a temporary that is
    // destroyed while the request is pending, so using istemci_ after that point would read a dead
    // object. The parameters are by value for the same reason.
    const PzmIstemci ben = istemci_;
    const Json veri = co_await ben._getir(yol, std::move(sorgu));
    co_return PzmKampanyaAnalizi::json(veri);
}

QCoro::Task<PzmKaOnizleme> PzmKampanyaIstemci::kampanyaOnizle(QString kanal, QString dosyaAdi,
                                                              QByteArray veri) const {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/kampanya-analizi/onizle"));
    const PzmIstemci ben = istemci_;
    HttpCokParca form = _kampanyaFormu(dosyaAdi, veri);
    const QString kimliksiz;
    // The last argument is false here and in _zarf, where kampanyaKaydet passes true to both; the
    // two calls of a method use the same value.
    const HttpYanit yanit = co_await ben._postCokParca(yol, std::move(form), kimliksiz, 60s, false);
    const Json zarf = ben._zarf(yol, yanit, false);
    const QList<Json> dosyalar = crL(azAlan(azAlan(zarf, "data"), "dosyalar"));
    // One file was sent, so only the first entry is used. The check must come before first(),
    // which requires a non-empty list.
    if (dosyalar.isEmpty())
        throw PzmHata(QStringLiteral("Önizleme yanıtı boş."), std::nullopt, ApiErrorKind::invalidResponse);
    co_return PzmKaOnizleme::json(dosyalar.first());
}

QCoro::Task<PzmKaKayitSonucu> PzmKampanyaIstemci::kampanyaKaydet(QString kanal, QString dosyaAdi,
                                                                 QByteArray veri, QString kampanya,
                                                                 QString bas, QString bit, bool kdvDahil,
                                                                 QString istekKimligi) const {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/kampanya-analizi/kaydet"));
    // An array with a single object, matching the single file in the form.
    Json meta = Json::array();
    meta.push_back(
        Json{{"kampanya", kampanya.toStdString()}, {"bas", bas.toStdString()}, {"bit", bit.toStdString()}});
    HttpCokParca form =
        _kampanyaFormu(dosyaAdi, veri,
                       {{QStringLiteral("meta"), QString::fromStdString(meta.dump())},
                        {QStringLiteral("kdv_dahil"), kdvDahil ? QStringLiteral("1") : QStringLiteral("0")}});
    const PzmIstemci ben = istemci_;
    const HttpYanit yanit =
        co_await ben._postCokParca(yol, std::move(form), std::move(istekKimligi), 60s, true);
    const Json zarf = ben._zarf(yol, yanit, true);
    const QList<Json> mesajlar = crL(azAlan(azAlan(zarf, "data"), "mesajlar"));
    // An empty object stands in for a missing entry, so the reads below find absent fields instead
    // of calling first() on an empty list.
    const Json ilk = mesajlar.isEmpty() ? Json::object() : mesajlar.first();
    PzmKaKayitSonucu s;
    // The outcome is returned as a value, so a caller must test ok and not rely on exceptions
    // alone.
    s.ok = crB(azAlan(ilk, "ok"));
    // The entry's own text comes before the envelope's message. The pointers refer into ilk and
    // zarf, which both stay alive until the method ends.
    s.metin = crIlk({&azAlan(ilk, "metin"), &azAlan(zarf, "message")});
    if (s.metin.isEmpty())
        s.metin = QStringLiteral("Rapor aktarılamadı.");
    co_return s;
}

QCoro::Task<QString> PzmKampanyaIstemci::kampanyaSil(QString kanal, qint64 id, QString istekKimligi) const {
    const QString yol = pzmKanalYolu(kanal, QStringLiteral("/kampanya-analizi/%1/sil").arg(id));
    const PzmIstemci ben = istemci_;
    // The body is an empty object, since the path already names the import. silGonder counts a
    // normal return as deleted and an exception as refused or open.
    const Json zarf = co_await ben._yazZarf(yol, Json::object(), std::move(istekKimligi));
    const QString m = crS(azAlan(zarf, "message"));
    co_return m.isEmpty() ? QStringLiteral("Aktarım silindi.") : m;
}

size_t qHash(const PzmKampanyaAnahtari &a, size_t seed) noexcept {
    // Equal keys must hash alike, so a field may be hashed only if the key's equality compares it
    // too.
    return qHashMulti(seed, a.kanal, a.aktarim, a.bas, a.bit);
}

PzmKampanyaAnaliziSaglayici::PzmKampanyaAnaliziSaglayici(Kapsayici &k)
    : PzmSaglayici(k, [&c = pzmIstemciProvider(k)](PzmKampanyaAnahtari a) {
          // The client is captured by reference and must outlive this provider; the temporary
          // around it need not, as kampanyaAnalizi copies what it uses.
          return PzmKampanyaIstemci(c).kampanyaAnalizi(a.kanal, a.aktarim, a.bas, a.bit);
      }) {}

PzmKampanyaAnaliziSaglayici &pzmKampanyaAnaliziProvider(Kapsayici &k) {
    // izle() and tekrarDene() both come through here, so a retry refreshes the same provider that
    // is being watched.
    return k.al<PzmKampanyaAnaliziSaglayici>();
}

} // namespace tarvix
