/*
 * Sends the support requests and turns their answers into records, ids, bytes or a DestekHata.
 * Reads go through oku, which adds to a failure the name of the operation it stopped; writes go
 * through yaz, which wraps oku and keeps a kimlik per operation. Those live in a map behind a
 * shared pointer, so a write still waiting can finish its bookkeeping after the repository is
 * gone. The attachment download takes its own path, because its answer is raw bytes and its status
 * is checked here.
 */
#include "app/ekranlar/destek/veri/destek_repository.h"

#include "app/ekranlar/destek/veri/destek_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <nlohmann/json.hpp>

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// Uploads may be five files of 10 MB on a slow line.
constexpr HttpSureleri kYuklemeSureleri{.gonderim = 90s, .alim = 90s};

class DestekHataOkuyucu final : public ModulHataOkuyucu {
public:
    const ModulHataKurallari &kurallar(const ModulIstegi &) const override { return DestekHata::kurallar(); }
    // An answered failure is read again from its status and body, so that DestekHata::yanittan can
    // apply the support rules. Without an answer, or when the outcome is open, the ready-made
    // failure is kept and just wrapped.
    std::exception_ptr hata(ModulHatasi temel, const ModulHataBaglami &b) const override {
        if (b.yanit && !temel.belirsiz())
            return std::make_exception_ptr(
                DestekHata::yanittan(b.yanit->durum, b.yanit->govde, b.istek.yazma()));
        return std::make_exception_ptr(DestekHata(std::move(temel)));
    }
};

// Close and reopen have no permission name of their own here; requests are told apart by yazma()
// alone.
QString yetenek(const ModulIstegi &istek) {
    return istek.yazma() ? QStringLiteral("support.create") : QStringLiteral("support.view");
}

ModulAktarim::Ayar ayar(QPointer<YetkiReddi> ret) {
    // The reader holds no state, so all repositories share one.
    static const auto okuyucu = std::make_shared<const DestekHataOkuyucu>();
    ModulAktarim::Ayar a{.hatalar = okuyucu, .zarf = ModulAktarim::ZarfKurali::yalnizBasari};
    // The callback may run after the YetkiReddi is gone. The QPointer is null by then, as it is
    // when none was given, and the refusal goes unrecorded.
    a.reddedildi = [ret](const ModulHatasi &, const ModulIstegi &istek) {
        if (ret)
            ret->ekle(yetenek(istek));
    };
    return a;
}

// A failure before any answer says which operation it stopped; an open write's text already says
// what the user must know, and a cancel is no failure to explain.
DestekHata onekli(const DestekHata &h, const QString &onek) {
    if (h.kod() || h.belirsiz() || h.kind() == ApiErrorKind::cancelled ||
        h.kind() == ApiErrorKind::invalidResponse)
        return h;
    // Builds a new failure with the longer text and carries over kind, data and server code. The
    // status stays empty, since a failure with one has already returned above.
    return DestekHata(ModulHatasi(onek + h.message(), std::nullopt, h.kind(), h.veri(), h.sunucuKodu()));
}

// The parameters are taken by value because a coroutine keeps only its own copies while it waits;
// a reference could dangle by the time the prefix is needed.
QCoro::Task<Json> oku(ModulAktarim aktarim, ModulIstegi istek, QString onek) {
    try {
        Json zarf = co_await aktarim.zarf(std::move(istek));
        co_return zarf;
    } catch (const DestekHata &h) {
        // Just DestekHata gets the prefix; an exception of another type passes through unchanged.
        throw onekli(h, onek);
    }
}

// "data" of a list or detail answer: it must be an object.
Json veri(const Json &zarf) {
    // An envelope that is no object ends here as well, since find then returns end(). The object
    // is returned as a copy, so the result doesn't depend on the envelope.
    const auto it = zarf.find("data");
    if (it == zarf.end() || !it->is_object())
        throw DestekHata(ModulHatasi(QStringLiteral("Sunucudan beklenen veri gelmedi."), std::nullopt,
                                     ApiErrorKind::invalidResponse));
    return *it;
}

// The files share one field name, "ekler[]", and keep their order.
void dosyalar(QList<HttpParca> &parcalar, const QList<DestekYeniEk> &ekler) {
    for (const DestekYeniEk &ek : ekler)
        parcalar.append(HttpParca::dosya(QStringLiteral("ekler[]"), ek.ad, ek.bayt));
}

QString jsonMetni(const Json &j) {
    return QString::fromStdString(j.dump());
}

// The download's own reading of an answer that is no success.
DestekHata indirmeHatasi(int durum, const QByteArray &bayt) {
    QString mesaj;
    // The body came as raw bytes, so a JSON error must be parsed here. One over 65536 bytes is not
    // parsed and leaves the message empty, as does one that is no JSON object.
    if (!bayt.isEmpty() && bayt.size() <= 65536) {
        QJsonParseError hata{};
        const QJsonDocument belge = QJsonDocument::fromJson(bayt, &hata);
        if (hata.error == QJsonParseError::NoError && belge.isObject()) {
            const QJsonValue m = belge.object().value(QStringLiteral("message"));
            if (m.isString())
                mesaj = m.toString().trimmed();
        }
    }
    // Statuses from 500 up are server failures whatever the exact number; durumTuru sorts the
    // rest.
    const ApiErrorKind tur = durum >= 500 ? ApiErrorKind::server : durumTuru(durum);
    // A usable server text wins, and these stand in when there is none: a 404 with an empty body
    // gives "İstenen kayıt bulunamadı.", a 503 the text for a server failure.
    if (mesaj.isEmpty()) {
        switch (durum) {
        case 401:
            mesaj = QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
            break;
        case 403:
            mesaj = QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
            break;
        case 404:
            mesaj = QStringLiteral("İstenen kayıt bulunamadı.");
            break;
        case 409:
            mesaj = QStringLiteral("İşlem mevcut verilerle çakışıyor.");
            break;
        case 422:
            mesaj = QStringLiteral("Girilen bilgileri kontrol edin.");
            break;
        case 429:
            mesaj = ModulHataKurallari::kCokIstek;
            break;
        default:
            mesaj = durum >= 500
                        ? QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.")
                        : QStringLiteral("Dosya indirilemedi.");
        }
    } else if (!ModulHatasi::guvenli(mesaj, 300)) {
        // A server text that guvenli turns down is replaced by the general one, not shortened.
        mesaj = QStringLiteral("Dosya indirilemedi.");
    }
    return DestekHata(ModulHatasi(mesaj, durum, tur));
}

} // namespace

DestekRepository::DestekRepository(Kapsayici &kapsayici)
    : DestekRepository(kapsayici.al<HttpClient>(), &kapsayici.al<YetkiReddi>()) {}

// ret may be null; refusals are then not recorded.
DestekRepository::DestekRepository(HttpClient &client, YetkiReddi *ret) : aktarim_(client, ayar(ret)) {}

QCoro::Task<DestekListe> DestekRepository::fetchList(ListeSuzgeci suzgec) {
    ModulIstegi istek{.yol = QStringLiteral("/destek")};
    // The pointers lead into suzgec, which lives in the coroutine's own frame. Empty filters are
    // left out of the query altogether, so no "durum=" without a value is sent.
    const std::pair<const char *, const QString *> anahtarlar[] = {
        {"durum", &suzgec.durum}, {"kategori", &suzgec.kategori}, {"q", &suzgec.q}};
    for (const auto &[ad, deger] : anahtarlar)
        if (!deger->isEmpty())
            istek.sorgu.append({QString::fromLatin1(ad), *deger});
    const Json zarf =
        co_await oku(aktarim_, std::move(istek), QStringLiteral("Destek talepleri alınamadı: "));
    // A wrong type in the records throws DestekOkumaHatasi here, outside oku, so it reaches the
    // caller without the prefix.
    co_return DestekListe::json(veri(zarf));
}

QCoro::Task<DestekDetay> DestekRepository::fetchDetail(qint64 id) {
    ModulIstegi istek{.yol = QStringLiteral("/destek/") + QString::number(id)};
    const Json zarf = co_await oku(aktarim_, std::move(istek), QStringLiteral("Talep alınamadı: "));
    co_return DestekDetay::json(veri(zarf));
}

QCoro::Task<qint64> DestekRepository::fetchOkunmamis() {
    ModulIstegi istek{.yol = QStringLiteral("/destek/okunmamis")};
    const Json zarf = co_await oku(aktarim_, std::move(istek), QStringLiteral("Destek rozeti alınamadı: "));
    const auto v = zarf.find("data");
    // Unlike the list and the detail, a missing or odd count is no failure: the badge falls back
    // to 0. A failed request still throws.
    if (v == zarf.end() || !v->is_object())
        co_return 0;
    const auto adet = v->find("adet");
    if (adet == v->end())
        co_return 0;
    if (adet->is_number())
        co_return qint64(adet->get<double>());
    // The count may come as text: "3" gives 3, "3.5" gives 0.
    if (adet->is_string()) {
        bool tamam = false;
        const qint64 n = QString::fromStdString(adet->get<std::string>()).trimmed().toLongLong(&tamam);
        co_return tamam ? n : 0;
    }
    co_return 0;
}

// anahtar names the operation in the map and girdi describes its content. A caller that brings its
// own kimlik leaves the map untouched.
QCoro::Task<Json> DestekRepository::yaz(ModulIstegi istek, QString anahtar, QString girdi, QString onek) {
    // Only copies are used after the wait: the repository may go with its session meanwhile.
    const ModulAktarim aktarim = aktarim_;
    const std::shared_ptr<Kimlikler> kimlikler = kimlikler_;
    // Must be decided before the kimlik is filled in, and kept, because istek is moved away below.
    const bool kendi = istek.kimlik.isEmpty();
    if (kendi)
        istek.kimlik = (*kimlikler)[anahtar].al(girdi);
    std::exception_ptr hata;
    Json zarf;
    try {
        zarf = co_await oku(aktarim, std::move(istek), onek);
    } catch (...) {
        // The failure is held back so that the bookkeeping below runs for success and failure
        // alike; a null pointer tells k.sonuc that the write succeeded.
        hata = std::current_exception();
    }
    if (kendi) {
        // Looked up again instead of keeping a reference across the wait: other writes may have
        // added or removed entries meanwhile, which can move or destroy this one.
        YazmaKimligi &k = (*kimlikler)[anahtar];
        k.sonuc(hata);
        // An entry left without a kimlik is dropped, so the map holds just the operations still
        // pending.
        if (k.kimlik().isEmpty())
            kimlikler->remove(anahtar);
    }
    // The first exception goes on with its type intact, once the map is up to date.
    if (hata)
        std::rethrow_exception(hata);
    co_return zarf;
}

QCoro::Task<qint64> DestekRepository::create(YeniTalep talep, QString kimlik) {
    HttpCokParca govde;
    govde.parcalar = {HttpParca::alan(QStringLiteral("konu"), talep.konu),
                      HttpParca::alan(QStringLiteral("mesaj"), talep.mesaj),
                      HttpParca::alan(QStringLiteral("kategori"), talep.kategori),
                      HttpParca::alan(QStringLiteral("oncelik"), talep.oncelik)};
    dosyalar(govde.parcalar, talep.ekler);
    // The separator keeps field borders visible: without it, moving a letter from the end of one
    // field to the start of the next would give the same input.
    const QString girdi = talep.konu + u'\x1f' + talep.kategori + u'\x1f' + talep.oncelik + u'\x1f' +
                          yanitGirdisi(talep.mesaj, talep.ekler);
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/destek"),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .sureler = kYuklemeSureleri};
    const Json zarf = co_await yaz(std::move(istek), QStringLiteral("talep"), girdi,
                                   QStringLiteral("Talep oluşturulamadı: "));
    // The request has succeeded by now, so an answer without a numeric id is not turned into a
    // failure. 0 then means that the id is unknown; an id sent as text gives 0 too.
    const auto v = zarf.find("data");
    if (v == zarf.end() || !v->is_object())
        co_return 0;
    const auto id = v->find("id");
    co_return id != v->end() && id->is_number() ? qint64(id->get<double>()) : 0;
}

QCoro::Task<> DestekRepository::reply(qint64 id, QString mesaj, QList<DestekYeniEk> ekler, QString kimlik) {
    HttpCokParca govde;
    govde.parcalar = {HttpParca::alan(QStringLiteral("mesaj"), mesaj)};
    dosyalar(govde.parcalar, ekler);
    const QString girdi = yanitGirdisi(mesaj, ekler);
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/destek/%1/mesaj").arg(id),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik),
                      .sureler = kYuklemeSureleri};
    // The ticket's id is part of the key, so replies to tickets 7 and 8 keep separate entries,
    // "yanit:7" and "yanit:8".
    co_await yaz(std::move(istek), QStringLiteral("yanit:%1").arg(id), girdi,
                 QStringLiteral("Mesaj gönderilemedi: "));
}

QCoro::Task<> DestekRepository::close(qint64 id, std::optional<int> puan, QString yorum, QString kimlik) {
    Json govde = Json::object();
    // A rating or comment not given is left out of the body instead of being sent as null or "".
    if (puan)
        govde["puan"] = *puan;
    if (!yorum.isEmpty())
        govde["puan_yorum"] = yorum.toStdString();
    // Taken before govde is moved into the request. A rating of 5 without a comment gives
    // {"puan":5}, so another rating makes another input.
    const QString girdi = jsonMetni(govde);
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/destek/%1/kapat").arg(id),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    co_await yaz(std::move(istek), QStringLiteral("kapat:%1").arg(id), girdi,
                 QStringLiteral("Talep kapatılamadı: "));
}

QCoro::Task<> DestekRepository::reopen(qint64 id, QString mesaj, QString kimlik) {
    Json govde = Json::object();
    // Without a message the body is an empty object, and the input is "{}".
    if (!mesaj.isEmpty())
        govde["mesaj"] = mesaj.toStdString();
    const QString girdi = jsonMetni(govde);
    ModulIstegi istek{.yontem = QByteArrayLiteral("POST"),
                      .yol = QStringLiteral("/destek/%1/yeniden-ac").arg(id),
                      .govde = std::move(govde),
                      .kimlik = std::move(kimlik)};
    co_await yaz(std::move(istek), QStringLiteral("yeniden-ac:%1").arg(id), girdi,
                 QStringLiteral("Talep yeniden açılamadı: "));
}

QCoro::Task<QByteArray> DestekRepository::fetchEkBytes(qint64 id) {
    ModulIstegi istek{.yol = QStringLiteral("/destek/ek/%1").arg(id), .yanitTuru = HttpYanitTuru::bayt};
    // A copy in the coroutine's frame, so that the wait doesn't depend on the repository staying
    // alive.
    const ModulAktarim aktarim = aktarim_;
    HttpYanit yanit;
    try {
        yanit = co_await aktarim.ham(std::move(istek));
    } catch (const DestekHata &h) {
        throw onekli(h, QStringLiteral("Dosya indirilemedi: "));
    }
    // The status is checked by hand because the answer comes back raw; without this an error page
    // would be handed on as the file's bytes.
    if (yanit.durum < 200 || yanit.durum > 299)
        throw indirmeHatasi(yanit.durum, yanit.bayt);
    // A success without bytes counts as a failure too, so the caller never receives an empty file.
    if (yanit.bayt.isEmpty())
        throw DestekHata(
            ModulHatasi(QStringLiteral("Dosya boş geldi."), std::nullopt, ApiErrorKind::invalidResponse));
    co_return yanit.bayt;
}

// Uses constFind because operator[] would add an empty entry just by asking. The keys are those
// given to yaz, such as "talep" or "kapat:7"; an empty text means nothing is pending.
QString DestekRepository::bekleyenKimlik(const QString &anahtar) const {
    const auto it = kimlikler_->constFind(anahtar);
    return it == kimlikler_->constEnd() ? QString() : it->kimlik();
}

// Each file adds its name and the SHA-256 of its bytes, so a changed file under the same name
// changes the input without its bytes being kept. The order of the files counts. \x1f opens a file
// and \x1e parts its name from the hash.
QString DestekRepository::yanitGirdisi(const QString &mesaj, const QList<DestekYeniEk> &ekler) {
    QString girdi = mesaj;
    for (const DestekYeniEk &ek : ekler)
        girdi += u'\x1f' + ek.ad + u'\x1e' +
                 QString::fromLatin1(QCryptographicHash::hash(ek.bayt, QCryptographicHash::Sha256).toHex());
    return girdi;
}

DestekRepository &destekRepositoryProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DestekRepository>();
}

} // namespace tarvix
