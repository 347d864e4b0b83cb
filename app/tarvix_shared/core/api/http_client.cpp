#include "app/tarvix_shared/core/api/http_client.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/api_interceptor.h"
#include "app/tarvix_shared/core/api/api_taban_url.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_iptal.h"
#include "app/tarvix_shared/core/api/istek_izleyici.h"
#include "app/tarvix_shared/core/api/tek_seferlik_govde.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"
#include "app/tarvix_shared/core/api/yanit_bekleme.h"
#include "app/tarvix_shared/core/api/yanit_govdesi.h"
#include "app/tarvix_shared/core/json.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <exception>

namespace tarvix {

namespace {

constexpr int kEnFazlaYonlendirme = 5;

// Deletes the reply once the request is done with it; the manager may have taken it first.
struct YanitTutucu {
    QPointer<QNetworkReply> yanit;
    ~YanitTutucu() {
        if (yanit)
            yanit->deleteLater();
    }
    QNetworkReply *operator->() const { return yanit.data(); }
};

HttpHatasi gecersizIstek(const QString &neden) {
    return HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt, AltHata{AltHata::Tur::diger, neden, {}});
}

bool belirtecKarakteriMi(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool baslikAdiGecerli(QByteArrayView ad) {
    return !ad.isEmpty() && std::all_of(ad.begin(), ad.end(), belirtecKarakteriMi);
}

// A line break in a value would let it write headers of its own.
bool baslikDegeriGecerli(QByteArrayView deger) {
    return !deger.contains('\r') && !deger.contains('\n') && !deger.contains('\0');
}

// Quotes and line breaks in a part's name or file name are percent-encoded, as browsers do, so that
// they cannot end the header early.
QByteArray tirnakliParametre(const QString &deger) {
    QByteArray sonuc = deger.toUtf8();
    sonuc.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + sonuc + '"';
}

QByteArray formKodla(const HttpForm &form) {
    QByteArray govde;
    for (const auto &[ad, deger] : form.alanlar) {
        if (!govde.isEmpty())
            govde += '&';
        govde += QUrl::toPercentEncoding(ad) + '=' + QUrl::toPercentEncoding(deger);
    }
    return govde;
}

// A boundary that none of the parts holds: 192 random bits make a clash all but impossible,
// and the check makes it impossible.
QByteArray cokParcaSiniri(const HttpCokParca &govde) {
    for (;;) {
        quint32 rastgele[6];
        QRandomGenerator::global()->fillRange(rastgele);
        const QByteArray sinir =
            "tarvix-" + QByteArray(reinterpret_cast<const char *>(rastgele), sizeof rastgele).toHex();
        const bool carpisir =
            std::any_of(govde.parcalar.begin(), govde.parcalar.end(),
                        [&sinir](const HttpParca &parca) { return parca.veri.contains(sinir); });
        if (!carpisir)
            return sinir;
    }
}

// multipart/form-data written out here rather than by QHttpMultiPart, whose device Qt can rewind
// and send a second time.
QByteArray cokParcaKodla(const HttpCokParca &govde, const QByteArray &sinir) {
    qsizetype boyut = 0;
    for (const HttpParca &parca : govde.parcalar)
        boyut += parca.veri.size() + 256;
    QByteArray sonuc;
    sonuc.reserve(boyut + sinir.size() + 8);
    for (const HttpParca &parca : govde.parcalar) {
        sonuc += "--" + sinir + "\r\nContent-Disposition: form-data; name=" + tirnakliParametre(parca.ad);
        if (parca.dosyaAdi) {
            sonuc += "; filename=" + tirnakliParametre(*parca.dosyaAdi);
            const QByteArray tur = parca.icerikTuru.isEmpty() || !baslikDegeriGecerli(parca.icerikTuru)
                                       ? QByteArrayLiteral("application/octet-stream")
                                       : parca.icerikTuru;
            sonuc += "\r\nContent-Type: " + tur;
        }
        sonuc += "\r\n\r\n" + parca.veri + "\r\n";
    }
    sonuc += "--" + sinir + "--\r\n";
    return sonuc;
}

bool jsonTuruMu(const QByteArray &icerikTuru) {
    const QByteArray tur = icerikTuru.split(';').first().trimmed().toLower();
    return tur == "application/json" || tur == "text/json" || tur.endsWith("+json");
}

// Errors of the connection itself: whatever status may have arrived, the answer is not whole.
bool aktarimHatasiMi(QNetworkReply::NetworkError hata, bool durumVar) {
    switch (hata) {
    case QNetworkReply::NoError:
        return false;
    // A redirect to another origin that was not followed is still the server's answer.
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return !durumVar;
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
        return true;
    default:
        return hata < QNetworkReply::ContentAccessDenied || !durumVar;
    }
}

// The connection went while the request was on its way or its answer was awaited or read. Qt
// reports a write it would not send twice as ContentReSendError.
bool baglantiKoptuMu(QNetworkReply::NetworkError hata) {
    switch (hata) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionClosedError:
        return true;
    default:
        return false;
    }
}

// Whether a write that failed this way may have reached the server whole. Qt tries to send a
// request again only after it has begun to write it; for a request without a body the head is
// all of it, and Qt reports no progress for it.
bool yazmaGittiMi(QNetworkReply::NetworkError hata, const IstekIzleyici &izleyici, bool govdeVar) {
    if (!baglantiKoptuMu(hata))
        return false;
    return izleyici.istekYazildi() || (hata == QNetworkReply::ContentReSendError && !govdeVar);
}

HttpHatasi aktarimHatasi(const QNetworkReply &yanit, const IstekIzleyici &izleyici) {
    const QString metin = yanit.errorString();
    switch (yanit.error()) {
    case QNetworkReply::OperationCanceledError:
        return HttpHatasi(HttpHataTuru::iptal);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpHatasi(izleyici.suankiZamanAsimi(), std::nullopt, AltHata{AltHata::Tur::soket, metin, {}});
    case QNetworkReply::SslHandshakeFailedError: {
        if (izleyici.sslHatalari().isEmpty())
            return HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                              AltHata{AltHata::Tur::tlsElSikisma, metin, {}});
        QStringList ayrintilar;
        for (const QSslError &hata : izleyici.sslHatalari())
            ayrintilar << hata.errorString();
        return HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::tlsSertifika, metin, ayrintilar.join(QStringLiteral("; "))});
    }
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return HttpHatasi(HttpHataTuru::baglantiHatasi, std::nullopt,
                          AltHata{AltHata::Tur::soket, metin, {}});
    default:
        return HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt, AltHata{AltHata::Tur::diger, metin, {}});
    }
}

// The bytes of the body, none when there is no body; sets the content type it needs.
std::optional<QByteArray> govdeBaytlari(QNetworkRequest &istek, HttpGovde govde) {
    if (const auto *json = std::get_if<Json>(&govde)) {
        if (!istek.hasRawHeader("Content-Type"))
            istek.setRawHeader("Content-Type", "application/json");
        return QByteArray::fromStdString(json->dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    if (const auto *form = std::get_if<HttpForm>(&govde)) {
        if (!istek.hasRawHeader("Content-Type"))
            istek.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        return formKodla(*form);
    }
    if (const auto *cokParca = std::get_if<HttpCokParca>(&govde)) {
        // The type carries the boundary: the caller's own would break the body.
        const QByteArray sinir = cokParcaSiniri(*cokParca);
        istek.setRawHeader("Content-Type", "multipart/form-data; boundary=" + sinir);
        return cokParcaKodla(*cokParca, sinir);
    }
    return std::nullopt;
}

// Only GET and HEAD may reach the server twice: Qt sends them again by itself when a connection
// closes before the answer begins, which is harmless for a read.
bool okumaMi(const QByteArray &yontem) {
    return yontem == "GET" || yontem == "HEAD";
}

// Starts the request; the bytes, if any, are the body. Writes go with a body Qt cannot send twice.
QNetworkReply *istegiBaslat(QNetworkAccessManager &ag, const QNetworkRequest &istek, const QByteArray &yontem,
                            const std::optional<QByteArray> &bayt) {
    const bool govdeVar = bayt && !bayt->isEmpty();
    if (okumaMi(yontem)) {
        // An empty body would make Qt give no sign of the request going out: none is sent.
        if (govdeVar)
            return ag.sendCustomRequest(istek, yontem, *bayt);
        return yontem == "GET" ? ag.get(istek) : ag.head(istek);
    }
    // Every write, an empty one included (it then says "Content-Length: 0", which some servers
    // insist on), goes with a body that Qt cannot send twice.
    auto *aygit = new TekSeferlikGovde(bayt.value_or(QByteArray()));
    QNetworkReply *yanit = ag.sendCustomRequest(istek, yontem, aygit);
    aygit->yanitaBagla(yanit);
    return yanit;
}

bool ayniKaynak(const QUrl &a, const QUrl &b) {
    const auto varsayilanPort = [](const QUrl &url) {
        return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && varsayilanPort(a) == varsayilanPort(b);
}

// Where a write's redirect leads, if it is to be followed: within the same origin only, so the
// token never goes elsewhere.
std::optional<QUrl> yazmaYonlendirmesi(const QNetworkReply &yanit, int durum) {
    if (durum != 301 && durum != 302 && durum != 303 && durum != 307 && durum != 308)
        return std::nullopt;
    const QByteArray konum = yanit.rawHeader("Location");
    if (konum.isEmpty())
        return std::nullopt;
    const QUrl hedef = yanit.url().resolved(QUrl::fromEncoded(konum));
    if (!hedef.isValid() || !ayniKaynak(hedef, yanit.url()))
        return std::nullopt;
    return hedef;
}

// The reply's body reader, with the read's stream if it has one. Made here rather than in aktar:
// GCC 12 kept a shared_ptr local of that coroutine's loop body out of its frame, and the reply
// then read through a pointer left on the stack.
YanitGovdesi *yanitGovdesi(QNetworkReply *yanit, const std::shared_ptr<HttpGovdeAkisi> *akis) {
    return new YanitGovdesi(yanit, akis ? *akis : nullptr);
}

QCoro::Task<HttpYanit> aktar(QPointer<QNetworkAccessManager> ag, QUrl adres, HttpIstek istek) {
    const QString sema = adres.scheme().toLower();
    if (!adres.isValid() || adres.host().isEmpty() ||
        (sema != QLatin1String("http") && sema != QLatin1String("https")))
        throw gecersizIstek(QStringLiteral("Yalnızca http ve https adreslerine istek gönderilir."));
    const QByteArray yontem = istek.yontem.toUpper();
    static const QList<QByteArray> kYontemler = {"GET", "POST", "PUT", "PATCH", "DELETE", "HEAD"};
    if (!kYontemler.contains(yontem))
        throw gecersizIstek(QStringLiteral("Desteklenmeyen HTTP yöntemi."));
    for (const auto &[ad, deger] : istek.basliklar)
        // The value may be a secret: only the name goes into the text.
        if (!baslikAdiGecerli(ad) || !baslikDegeriGecerli(deger))
            throw gecersizIstek(QStringLiteral("Geçersiz istek başlığı: ") +
                                (baslikAdiGecerli(ad) ? QString::fromLatin1(ad) : QStringLiteral("(ad)")));
    if (!ag)
        throw HttpHatasi(HttpHataTuru::iptal);

    tlsHazirla(adres);
    QNetworkRequest qIstek(adres);
    // Qt follows a 307 or 308 by rewinding the body and sending it again from the reply it already
    // has; under load its bookkeeping of the rewound upload can go wrong and fail the write after
    // the new address has taken it. A write's redirects are followed here instead, each as a
    // request of its own.
    qIstek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        okumaMi(yontem) ? QNetworkRequest::SameOriginRedirectPolicy
                                        : QNetworkRequest::ManualRedirectPolicy);
    qIstek.setMaximumRedirectsAllowed(kEnFazlaYonlendirme);
    // The phase limits are built on HTTP/1.1's signals.
    qIstek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    qIstek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto &[ad, deger] : istek.basliklar)
        qIstek.setRawHeader(ad, deger);

    QByteArray adimYontemi = yontem;
    std::optional<QByteArray> bayt = govdeBaytlari(qIstek, std::exchange(istek.govde, {}));
    for (int yonlendirme = 0;; ++yonlendirme) {
        if (!ag || (istek.iptal && istek.iptal->iptalEdildi()))
            throw HttpHatasi(HttpHataTuru::iptal);
        const bool govdeVar = bayt && !bayt->isEmpty();
        const YanitTutucu yanit{istegiBaslat(*ag, qIstek, adimYontemi, bayt)};
        const bool akisli = okumaMi(adimYontemi) && istek.govdeAkisi;
        YanitGovdesi *govde = yanitGovdesi(yanit.yanit, akisli ? &istek.govdeAkisi : nullptr);
        if (istek.iptal) {
            // Queued: the abort resumes this coroutine, which must not happen inside the caller's
            // own call of iptalEt. The reply as context ends the link when it goes.
            QPointer<QNetworkReply> kesilecek = yanit.yanit;
            QObject::connect(istek.iptal.get(), &HttpIptal::iptalOldu, yanit.yanit, [kesilecek] {
                if (kesilecek)
                    QMetaObject::invokeMethod(kesilecek, &QNetworkReply::abort, Qt::QueuedConnection);
            });
        }
        auto *izleyici = new IstekIzleyici(yanit.yanit, govdeVar,
                                           istek.sureler.baglanti.value_or(HttpClient::kBaglantiSuresi),
                                           istek.sureler.gonderim.value_or(HttpClient::kGonderimSuresi),
                                           istek.sureler.alim.value_or(HttpClient::kAlimSuresi));
        if (!okumaMi(adimYontemi) && !govdeVar)
            izleyici->isaretsizYazma();

        co_await yanitBitene(yanit.yanit.data());
        if (yanit.yanit && !govde->okundu())
            co_await govdeOkunana(govde);
        // Gone without an answer: its manager went with the client.
        if (!yanit.yanit || (istek.iptal && istek.iptal->iptalEdildi()))
            throw HttpHatasi(HttpHataTuru::iptal);

        if (const std::optional<HttpHataTuru> asim = izleyici->asim())
            throw HttpHatasi(*asim, std::nullopt, AltHata{AltHata::Tur::diger, izleyici->asimMetni(), {}});
        const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (aktarimHatasiMi(yanit->error(), durum.isValid())) {
            if (!okumaMi(adimYontemi) && yazmaGittiMi(yanit->error(), *izleyici, govdeVar))
                throw HttpHatasi(HttpHataTuru::yanitsizKoptu, std::nullopt,
                                 AltHata{AltHata::Tur::soket, yanit->errorString(), {}});
            throw aktarimHatasi(*yanit.yanit, *izleyici);
        }
        if (!durum.isValid())
            throw HttpHatasi(
                HttpHataTuru::bilinmeyen, std::nullopt,
                AltHata{AltHata::Tur::diger, QStringLiteral("Yanıtta HTTP durum kodu yok."), {}});

        // The server answered and carried nothing out: the write may go on to the new address.
        if (!okumaMi(yontem)) {
            if (const std::optional<QUrl> hedef = yazmaYonlendirmesi(*yanit.yanit, durum.toInt())) {
                if (yonlendirme >= kEnFazlaYonlendirme)
                    throw HttpHatasi(
                        HttpHataTuru::bilinmeyen, std::nullopt,
                        AltHata{AltHata::Tur::diger, QStringLiteral("Çok fazla yönlendirme."), {}});
                qIstek.setUrl(*hedef);
                // Only 307 and 308 keep the method and the body; the others lead on to a read.
                if (durum.toInt() != 307 && durum.toInt() != 308 && !okumaMi(adimYontemi)) {
                    adimYontemi = "GET";
                    bayt.reset();
                    qIstek.setRawHeader("Content-Type", QByteArray());
                }
                continue;
            }
        }

        HttpYanit sonuc;
        sonuc.durum = durum.toInt();
        for (const auto &[ad, deger] : yanit->rawHeaderPairs())
            sonuc.basliklar.append({ad, deger});
        sonuc.bayt = govde->al();
        sonuc.adres = yanit->url();
        sonuc.istekBasliklari = std::move(istek.basliklar);
        if (istek.yanitTuru == HttpYanitTuru::otomatik && !akisli)
            sonuc.govde = httpGovdesiniCoz(yanit->rawHeader("Content-Type"), sonuc.bayt);
        if (sonuc.durum > 599) {
            const QString neden = QStringLiteral("Geçersiz HTTP durum kodu: %1").arg(sonuc.durum);
            throw HttpHatasi(HttpHataTuru::gecersizYanit, std::move(sonuc),
                             AltHata{AltHata::Tur::diger, neden, {}});
        }
        co_return sonuc;
    }
}

// What a failure in the request or reply chain becomes: an HttpHatasi stays as it is, another
// exception is an unknown failure that keeps its text.
HttpHatasi zincirHatasi(const std::exception_ptr &yakalanan) {
    try {
        std::rethrow_exception(yakalanan);
    } catch (const HttpHatasi &h) {
        return h;
    } catch (const std::exception &e) {
        return HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::diger, QString::fromUtf8(e.what()), {}});
    } catch (...) {
        return HttpHatasi(HttpHataTuru::bilinmeyen);
    }
}

} // namespace

Json httpGovdesiniCoz(const QByteArray &icerikTuru, const QByteArray &bayt) {
    if (jsonTuruMu(icerikTuru)) {
        if (bayt.trimmed().isEmpty())
            return nullptr;
        Json cozulen = jsonOku(std::string_view(bayt.constData(), size_t(bayt.size())));
        if (!cozulen.is_discarded())
            return cozulen;
    }
    // Broken UTF-8 becomes replacement characters: the text stays readable and valid.
    return QString::fromUtf8(bayt).toStdString();
}

HttpClient::HttpClient(Kapsayici &kapsayici) : HttpClient(kapsayici, apiTabanUrl()) {}

HttpClient::HttpClient(Kapsayici &kapsayici, QUrl tabanUrl)
    : tabanUrl_(std::move(tabanUrl)), ag_(new QNetworkAccessManager(this)) {
    interceptorlar_.push_back(std::make_unique<ApiInterceptor>(kapsayici, tabanUrl_));
}

HttpClient::HttpClient(QUrl tabanUrl)
    : tabanUrl_(std::move(tabanUrl)), ag_(new QNetworkAccessManager(this)) {}

HttpClient::~HttpClient() = default;

std::unique_ptr<HttpClient> HttpClient::oturumsuz(const HttpClient &kaynak,
                                                  std::unique_ptr<HttpInterceptor> ilkLink) {
    std::unique_ptr<HttpClient> client(new HttpClient(kaynak.tabanUrl_));
    client->interceptorEkle(std::move(ilkLink));
    for (std::size_t i = 1; i < kaynak.interceptorlar_.size(); ++i) {
        std::unique_ptr<HttpInterceptor> kopya = kaynak.interceptorlar_[i]->kopya();
        if (!kopya)
            continue;
        const HttpInterceptor &yeni = *kopya;
        bool var = false;
        for (const auto &mevcut : client->interceptorlar_)
            var = var || typeid(*mevcut) == typeid(yeni);
        if (!var)
            client->interceptorEkle(std::move(kopya));
    }
    return client;
}

void HttpClient::interceptorEkle(std::unique_ptr<HttpInterceptor> interceptor) {
    if (interceptor)
        interceptorlar_.push_back(std::move(interceptor));
}

// The chain is walked by index: a link appended while a request waits is simply met later. Should
// the client go while a request waits, the request ends as cancelled without touching it again.
QCoro::Task<HttpYanit> HttpClient::gonder(HttpIstek istek) {
    QPointer<HttpClient> self(this);
    std::optional<HttpYanit> yanit;
    std::optional<HttpHatasi> hata;

    try {
        for (std::size_t i = 0; self && i < self->interceptorlar_.size(); ++i)
            istek = co_await self->interceptorlar_[i]->onRequest(std::move(istek));
        if (!self)
            throw HttpHatasi(HttpHataTuru::iptal);
        const QUrl adres = istek.adres(self->tabanUrl_);
        yanit = co_await aktar(self->ag_, adres, std::move(istek));
    } catch (...) {
        hata = zincirHatasi(std::current_exception());
    }

    if (yanit) {
        try {
            for (std::size_t i = 0; self && i < self->interceptorlar_.size(); ++i)
                yanit = co_await self->interceptorlar_[i]->onResponse(std::move(*yanit));
            co_return std::move(*yanit);
        } catch (...) {
            hata = zincirHatasi(std::current_exception());
        }
    }

    for (std::size_t i = 0; self && i < self->interceptorlar_.size(); ++i) {
        try {
            hata = co_await self->interceptorlar_[i]->onError(*hata);
        } catch (const HttpHatasi &h) {
            hata = h;
        } catch (const std::exception &e) {
            qWarning().noquote() << "[http] hata işleyicisi başarısız:" << QString::fromUtf8(e.what());
        } catch (...) {
            qWarning() << "[http] hata işleyicisi başarısız";
        }
    }
    // Whatever the chain did, the caller finds the Turkish text in the failure.
    if (!hata->ekliApiException())
        hata = hata->apiExceptionIle(api_hata::fromHttpError(*hata));
    throw *hata;
}

} // namespace tarvix
