/*
 * Turns method calls and their outcomes into JSON bytes and back, and carries them over a Haberci
 * under the channel's name. A call goes from cagir through cagriKodla to the messenger; at the
 * receiving end the function bound by isleyiciAta decodes it and runs the given handler with a
 * YontemYaniti, whose answer goes through sonucKodla and is read back by sonucCoz. cagirBekle
 * wraps the same path in a future for coroutines. The messenger is held by a QPointer, which turns
 * null when it is destroyed, so it is tested before use.
 */
#include "motor/yontem_kanali.h"

#include <QFuture>
#include <QPromise>
#include <qcoro/qcorofuture.h>

#include <exception>

namespace tarvix {

using Json = nlohmann::ordered_json;

YontemSonucu YontemSonucu::basari(Json deger) {
    YontemSonucu s;
    s.tur = Tur::Basari;
    s.deger = std::move(deger);
    return s;
}

YontemSonucu YontemSonucu::hata(const QString &kod, const QString &mesaj, Json ayrinti) {
    YontemSonucu s;
    s.tur = Tur::Hata;
    s.hataKodu = kod;
    s.hataMesaji = mesaj;
    s.hataAyrintisi = std::move(ayrinti);
    return s;
}

YontemSonucu YontemSonucu::uygulanmadi() {
    return {};
}

namespace yontem_kodu {

// Writes compact JSON on one line; bytes that are not valid UTF-8 become U+FFFD instead of making
// dump throw.
static QByteArray dokum(const Json &j) {
    const std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QByteArray cagriKodla(const QString &yontem, const Json &arguman) {
    Json j = Json::object();
    j["method"] = yontem.toStdString();
    j["args"] = arguman;
    return dokum(j);
}

bool cagriCoz(const QByteArray &mesaj, QString &yontem, Json &arguman) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // fails the same test as a wrong shape. On failure the two outputs are left untouched; a call
    // without "args" gives null.
    const Json j = Json::parse(mesaj.begin(), mesaj.end(), nullptr, false);
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string())
        return false;
    yontem = QString::fromStdString(j["method"].get<std::string>());
    arguman = j.contains("args") ? j["args"] : Json(nullptr);
    return true;
}

QByteArray sonucKodla(const YontemSonucu &sonuc) {
    switch (sonuc.tur) {
    case YontemSonucu::Tur::Basari:
        // A null value becomes [null], not zero bytes, so success without a value stays distinct
        // from the empty reply.
        return dokum(Json::array({sonuc.deger}));
    case YontemSonucu::Tur::Hata:
        return dokum(
            Json::array({sonuc.hataKodu.toStdString(), sonuc.hataMesaji.toStdString(), sonuc.hataAyrintisi}));
    case YontemSonucu::Tur::Uygulanmadi:
        break;
    }
    return {};
}

YontemSonucu sonucCoz(const QByteArray &yanit) {
    if (yanit.isEmpty())
        return YontemSonucu::uygulanmadi();
    const Json j = Json::parse(yanit.begin(), yanit.end(), nullptr, false);
    if (j.is_array() && j.size() == 1)
        return YontemSonucu::basari(j[0]);
    if (j.is_array() && j.size() == 3 && j[0].is_string()) {
        // Only the code has to be text here; a message of another type is read as empty and the
        // error still gets through.
        const QString mesaj = j[1].is_string() ? QString::fromStdString(j[1].get<std::string>()) : QString();
        return YontemSonucu::hata(QString::fromStdString(j[0].get<std::string>()), mesaj, j[2]);
    }
    return YontemSonucu::hata(QStringLiteral("hatali_yanit"), QStringLiteral("Yanıt çözülemedi."));
}

} // namespace yontem_kodu

void YontemYaniti::basari(const Json &deger) const {
    yanitlayici_(yontem_kodu::sonucKodla(YontemSonucu::basari(deger)));
}

void YontemYaniti::hata(const QString &kod, const QString &mesaj, const Json &ayrinti) const {
    yanitlayici_(yontem_kodu::sonucKodla(YontemSonucu::hata(kod, mesaj, ayrinti)));
}

void YontemYaniti::uygulanmadi() const {
    yanitlayici_(QByteArray());
}

YontemKanali::YontemKanali(Haberci *haberci, QString ad) : haberci_(haberci), ad_(std::move(ad)) {}

YontemKanali::~YontemKanali() {
    // Unbinds only what this channel bound: one used merely for calling leaves the handler under
    // its name alone.
    if (isleyiciBagli_ && haberci_)
        haberci_->isleyiciAta(ad_, {});
}

void YontemKanali::cagir(const QString &yontem, const Json &arguman,
                         std::function<void(const YontemSonucu &)> sonuc) {
    if (!haberci_) {
        return;
    }
    YanitGeriCagirimi geri;
    if (sonuc)
        geri = [sonuc = std::move(sonuc)](const QByteArray &yanit) {
            sonuc(yontem_kodu::sonucCoz(yanit));
        };
    haberci_->gonder(ad_, yontem_kodu::cagriKodla(yontem, arguman), std::move(geri));
}

QCoro::Task<YontemSonucu> YontemKanali::cagirBekle(QString yontem, Json arguman) {
    // Shared because std::function needs a copyable callback, while a QPromise can only be moved.
    auto soz = std::make_shared<QPromise<YontemSonucu>>();
    QFuture<YontemSonucu> gelecek = soz->future();
    soz->start();
    // cagir drops its callback when the messenger is gone, which would leave the future
    // unfinished, so that case is answered here.
    if (!haberci_) {
        soz->addResult(YontemSonucu::uygulanmadi());
        soz->finish();
    } else {
        cagir(yontem, arguman, [soz](const YontemSonucu &s) {
            soz->addResult(s);
            soz->finish();
        });
    }
    co_return co_await gelecek;
}

void YontemKanali::isleyiciAta(YontemIsleyici isleyici) {
    if (!haberci_)
        return;
    if (!isleyici) {
        haberci_->isleyiciAta(ad_, {});
        isleyiciBagli_ = false;
        return;
    }
    isleyiciBagli_ = true;
    haberci_->isleyiciAta(
        ad_, [isleyici = std::move(isleyici)](const QByteArray &mesaj, const MesajYanitlayici &yanitla) {
            QString yontem;
            Json arguman;
            YontemYaniti yanit(yanitla);
            if (!yontem_kodu::cagriCoz(mesaj, yontem, arguman)) {
                yanit.hata(QStringLiteral("hatali_cagri"), QStringLiteral("Çağrı çözülemedi."));
                return;
            }
            try {
                isleyici(yontem, arguman, yanit);
            } catch (const std::exception &e) {
                // A handler that answered before it threw keeps that answer, and the exception
                // goes no further.
                if (!yanit.yanitlandi())
                    yanit.hata(QStringLiteral("istisna"), QString::fromUtf8(e.what()));
            }
        });
}

} // namespace tarvix
