#include "app/guncelleme/guncelleme_istemcisi.h"

#include "app/guncelleme/guncelleme_bilgisi.h"
#include "app/tarvix_shared/core/api/istek_izleyici.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <qcoro/qcoronetworkreply.h>

#include <coroutine>
#include <memory>

namespace tarvix {

namespace {

constexpr int kEnFazlaYonlendirme = 5;

// Resumes from the event loop, so the caller never goes on inside a signal of the reply.
struct OlayDongusundenDevam {
    bool await_ready() const noexcept { return QCoreApplication::instance() == nullptr; }
    void await_suspend(std::coroutine_handle<> devam) const {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [devam] { devam.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

} // namespace

GuncellemeIstemcisi::GuncellemeIstemcisi(QStringList hostlar, QObject *ust)
    : QObject(ust), ag_(new QNetworkAccessManager(this)), hostlar_(std::move(hostlar)) {}

GuncellemeIstemcisi::~GuncellemeIstemcisi() {
    kapaniyor_ = true;
    const QSet<QNetworkReply *> suren = yanitlar_;
    for (QNetworkReply *yanit : suren)
        yanit->abort();
}

QCoro::Task<GuncellemeIstemciYaniti> GuncellemeIstemcisi::getir(GuncellemeIstegi istek) {
    if (kapaniyor_ || !indirmeAdresiUygunMu(istek.adres.toString(QUrl::FullyEncoded), hostlar_)) {
        qWarning().noquote() << "[guncelleme] izin verilmeyen adrese istek gönderilmedi";
        co_return GuncellemeIstemciYaniti{};
    }
    QPointer<GuncellemeIstemcisi> ben(this);

    tlsHazirla();
    QNetworkRequest qIstek(istek.adres);
    qIstek.setRawHeader("Accept", istek.kabul);
    qIstek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::UserVerifiedRedirectPolicy);
    qIstek.setMaximumRedirectsAllowed(kEnFazlaYonlendirme);
    qIstek.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    qIstek.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QNetworkReply *yanit = ag_->get(qIstek);
    yanitlar_.insert(yanit);
    const IstekIzleyici *izleyici =
        new IstekIzleyici(yanit, false, istek.baglanti, istek.baglanti, istek.alim);

    // Aborts are queued: aborting inside one of the reply's own signals finishes it while Qt is
    // still at work in it.
    auto kesildi = std::make_shared<bool>(false);
    auto kes = [yanit, kesildi] {
        if (*kesildi)
            return;
        *kesildi = true;
        QMetaObject::invokeMethod(yanit, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    const QStringList hostlar = hostlar_;
    connect(yanit, &QNetworkReply::redirected, yanit, [yanit, hostlar, kes](const QUrl &hedef) {
        if (indirmeAdresiUygunMu(hedef.toString(QUrl::FullyEncoded), hostlar)) {
            Q_EMIT yanit->redirectAllowed();
        } else {
            qWarning().noquote() << "[guncelleme] izin verilmeyen bir adrese yönlendirme izlenmedi";
            kes();
        }
    });
    const qint64 sinir = istek.enFazlaBayt;
    auto alinan = std::make_shared<qint64>(0);
    auto yazilamadi = std::make_shared<bool>(false);
    QIODevice *hedef = istek.hedef;
    const auto ilerleme = istek.ilerleme;
    connect(yanit, &QNetworkReply::metaDataChanged, yanit, [yanit, sinir, kes] {
        bool tamam = false;
        const qint64 uzunluk = yanit->header(QNetworkRequest::ContentLengthHeader).toLongLong(&tamam);
        if (tamam && uzunluk > sinir)
            kes();
    });
    if (hedef) {
        // Only a 2xx body is written: an error page never lands in the file.
        connect(yanit, &QNetworkReply::readyRead, yanit, [yanit, hedef, kes, yazilamadi, alinan, sinir] {
            const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (durum < 200 || durum > 299 || *yazilamadi)
                return;
            const QByteArray parca = yanit->readAll();
            *alinan += parca.size();
            if (*alinan > sinir || hedef->write(parca) != parca.size()) {
                *yazilamadi = true;
                kes();
            }
        });
    }
    connect(yanit, &QNetworkReply::downloadProgress, yanit, [sinir, kes, ilerleme](qint64 al, qint64 toplam) {
        if (al > sinir || toplam > sinir) {
            kes();
            return;
        }
        if (ilerleme)
            ilerleme(al, toplam);
    });

    co_await yanit;

    GuncellemeIstemciYaniti sonuc;
    const QVariant durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (durum.isValid())
        sonuc.durum = durum.toInt();
    const bool ikiYuz = sonuc.durum >= 200 && sonuc.durum <= 299;
    if (!*kesildi && !izleyici->asim() && yanit->error() == QNetworkReply::NoError && ikiYuz &&
        !*yazilamadi) {
        const QByteArray kalan = yanit->readAll();
        if (hedef) {
            *alinan += kalan.size();
            sonuc.basarili = *alinan <= sinir && hedef->write(kalan) == kalan.size();
        } else {
            sonuc.govde = kalan;
            sonuc.basarili = kalan.size() <= sinir;
        }
    }
    // A failure the client itself caused (cut, time-out) carries no status: only the server's
    // own refusal is reported by its number.
    if (!sonuc.basarili && (ikiYuz || *kesildi || izleyici->asim()))
        sonuc.durum = 0;
    if (ben)
        ben->yanitlar_.remove(yanit);
    yanit->deleteLater();
    if (!ben || ben->kapaniyor_)
        co_return GuncellemeIstemciYaniti{};

    OlayDongusundenDevam devam;
    co_await devam;
    if (!ben)
        co_return GuncellemeIstemciYaniti{};
    co_return sonuc;
}

} // namespace tarvix
