/*
 * Runs the import around one cycle: yukle() reads the job list and, for a job id of 1 or more,
 * that job, and a queued or running job arms a timer that calls yukle() again. dosyaYukle() checks
 * a file, sends it and asks for the route of the job it became. baslat() and eylem() both go
 * through isEylemi(), which posts and then reloads. Uploads and job actions share mesgul_, so one
 * excludes the other. Coroutines that touch members after a wait hold a QPointer and stop if the
 * object has gone.
 */
#include "app/ekranlar/depo/aktarim/ice_aktarim.h"

#include "app/ekranlar/depo/aktarim/disa_aktarim.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace tarvix {

namespace {

// The upload as a warehouse write: multipart with the long send limit, an operation id the server
// answers once, and a lost answer told apart as uncertain.
class AktarimYukleyici : public DepoIstemci {
public:
    using DepoIstemci::DepoIstemci;
    // The arguments are taken by value so that they live in the coroutine's frame while the
    // request is under way. The result is the job id the server put under data.is_id.
    QCoro::Task<qint64> yukle(QString ad, QByteArray icerik, QString islemId) {
        QString yol = QStringLiteral("/urun-aktarim/yukle");
        QString alan = QStringLiteral("dosya");
        YuklenecekGorseller dosyalar{{std::move(ad), std::move(icerik)}};
        Alanlar alanlar;
        const Json zarf = co_await gonderDosyali(std::move(yol), std::move(alanlar), std::move(alan),
                                                 std::move(dosyalar), std::move(islemId));
        co_return azI(azAlan(azAlan(zarf, "data"), "is_id"));
    }
};

QString megabayt(qint64 bayt) {
    // QString::number writes a point whatever the locale, so it is turned into the decimal comma:
    // 32505856 bytes give 31,0.
    return QString::number(double(bayt) / (1024.0 * 1024.0), 'f', 1).replace(u'.', u',');
}

} // namespace

IceAktarimDenetleyici::IceAktarimDenetleyici(Kapsayici &oturum, qint64 isId, Sorular sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), istemci_(oturum.al<AzIstemci>()), isId_(isId),
      sorular_(std::move(sorular)), yoklama_(new QTimer(this)) {
    // Fires once per arming, and only a finished load arms it again, so a slow answer does not let
    // polls pile up.
    yoklama_->setSingleShot(true);
    connect(yoklama_, &QTimer::timeout, this, [this] { yukle(); });
}

IceAktarimDenetleyici::~IceAktarimDenetleyici() = default;

bool IceAktarimDenetleyici::yoklamaBekliyor() const {
    return yoklama_->isActive();
}

bool IceAktarimDenetleyici::uygulanabilir() const {
    if (!detay_ || mesgul_)
        return false;
    const AktarimIsDetayi &d = *detay_;
    // A draft with at least one row is needed, plus an approval for each risk it carries. With kip
    // "mutlak" and 3 new cards both approvals are required; with another kip and no new cards,
    // neither is.
    return d.is.durum == u"taslak" && d.is.urunSayisi >= 1 && (d.kip != u"mutlak" || mutlakOnay_) &&
           (d.yeni == 0 || yeniOnay_);
}

void IceAktarimDenetleyici::mutlakOnayAyarla(bool evet) {
    mutlakOnay_ = evet;
    Q_EMIT degisti();
}

void IceAktarimDenetleyici::yeniOnayAyarla(bool evet) {
    yeniOnay_ = evet;
    Q_EMIT degisti();
}

void IceAktarimDenetleyici::depoAyarla(qint64 depo) {
    depo_ = depo;
    Q_EMIT degisti();
}

void IceAktarimDenetleyici::yoklamayiKur() {
    // Stopped first, so a job that has left the queued and running states keeps no pending reload.
    // Without a job detail, as in the list view, nothing is polled.
    yoklama_->stop();
    if (!detay_)
        return;
    const QString &durum = detay_->is.durum;
    if (durum == u"kuyrukta" || durum == u"calisiyor")
        yoklama_->start(aralik_);
}

QCoro::Task<> IceAktarimDenetleyici::yukle() {
    QPointer<IceAktarimDenetleyici> ben(this);
    yukleniyor_ = true;
    hata_.clear();
    Q_EMIT degisti();
    // Results are collected in locals and reach the members only when every request has succeeded,
    // so the list and the job shown come from the same load.
    std::exception_ptr hata;
    std::optional<AktarimIsListesi> liste;
    std::optional<AktarimIsDetayi> detay;
    try {
        QString yol = QStringLiteral("/urun-aktarim/isler");
        const Json l = co_await istemci_.get(std::move(yol));
        liste = AktarimIsListesi::fromJson(l);
        // The object may have gone during the first request, so ben is tested before isId_ is
        // read.
        if (ben && isId_ >= 1) {
            QString isYolu = QStringLiteral("/urun-aktarim/is/") + QString::number(isId_);
            const Json d = co_await istemci_.get(std::move(isYolu));
            detay = AktarimIsDetayi::fromJson(d);
        }
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        // What was shown stays, and the polling stops until a load succeeds again.
        hata_ = aktarimHataMetni(hata);
        yoklama_->stop();
    } else {
        // In the list view detay is empty here, which also clears detay_.
        liste_ = std::move(liste);
        detay_ = std::move(detay);
        yoklamayiKur();
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> IceAktarimDenetleyici::dosyaYukle(QString yol) {
    // A file given while an upload or an action runs would start a second job: it is ignored.
    if (mesgul_)
        co_return;
    const QFileInfo bilgi(yol);
    const QString baslik = QStringLiteral("Dosya okunamadı");
    if (!bilgi.isFile()) {
        sorular_.hata(baslik, QStringLiteral("Dosya bulunamadı."));
        co_return;
    }
    // Refused before a byte is read.
    if (bilgi.size() > kEnFazlaDosya) {
        sorular_.hata(
            baslik, QStringLiteral("Dosya %1 MB; en fazla 30 MB yüklenebilir.").arg(megabayt(bilgi.size())));
        co_return;
    }
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        sorular_.hata(baslik, QStringLiteral("Dosya açılamadı: ") + dosya.errorString());
        co_return;
    }
    // One byte more than the limit is asked for, so a file that grew after the size check is still
    // noticed: 31457280 bytes pass, 31457281 are refused.
    QByteArray icerik = dosya.read(kEnFazlaDosya + 1);
    dosya.close();
    if (icerik.size() > kEnFazlaDosya) {
        sorular_.hata(baslik, QStringLiteral("Dosya en fazla 30 MB olabilir."));
        co_return;
    }
    // The same file again after a lost answer keeps the operation id, so the server hands back the
    // job it already made instead of a second one.
    const QString parmakIzi = bilgi.absoluteFilePath() + u'|' + QString::number(bilgi.size()) + u'|' +
                              QString::number(bilgi.lastModified().toMSecsSinceEpoch());
    // Path, size and modification time identify the file, so one edited in between gets a new id.
    // An empty id means the last upload succeeded, and giving the same file again then makes a new
    // job.
    if (parmakIzi != yuklenenDosya_ || yuklemeKimligi_.isEmpty()) {
        yuklenenDosya_ = parmakIzi;
        yuklemeKimligi_ = depoIslemIdUret();
    }
    QPointer<IceAktarimDenetleyici> ben(this);
    mesgul_ = true;
    Q_EMIT degisti();
    // Lives in this coroutine's frame, so it outlasts the request even if the controller is
    // destroyed meanwhile.
    AktarimYukleyici yukleyici(istemci_.client());
    QCoro::Task<IstekYaniti<qint64>> gorev =
        yanitiBekle(yukleyici.yukle(bilgi.fileName(), std::move(icerik), yuklemeKimligi_));
    const IstekYaniti<qint64> yanit = co_await std::move(gorev);
    if (!ben)
        co_return;
    mesgul_ = false;
    Q_EMIT degisti();
    if (yanit.hata) {
        sorular_.hata(baslik, aktarimHataMetni(yanit.hata));
        co_return;
    }
    // Reached only on success; the failure path above returns with the id kept for a retry.
    yuklemeKimligi_.clear();
    sorular_.git(QStringLiteral("/depo/aktarim/ice?is=") + QString::number(*yanit.deger));
}

Json IceAktarimDenetleyici::baslatmaGovdesi() const {
    // An approval is sent as 1 when given and its key is left out otherwise: job 7 with only the
    // new cards approved and no warehouse gives is_id 7, depo_id 0, yeni_onay 1.
    Json govde{{"is_id", detay_ ? detay_->is.id : 0}, {"depo_id", depo_}};
    if (mutlakOnay_)
        govde["mutlak_onay"] = 1;
    if (yeniOnay_)
        govde["yeni_onay"] = 1;
    return govde;
}

QCoro::Task<> IceAktarimDenetleyici::baslat() {
    if (!uygulanabilir())
        co_return;
    QPointer<IceAktarimDenetleyici> ben(this);
    QString baslik = QStringLiteral("İçe aktarım başlasın mı?");
    QString metin = QString::number(detay_->is.urunSayisi) +
                    QStringLiteral(" satır kartlara uygulanır. Uygulanan kartlar otomatik geri alınmaz.");
    QString etiket = QStringLiteral("Başlat");
    const bool evet = co_await sorular_.onay(std::move(baslik), std::move(metin), std::move(etiket));
    // The state can change while the question is open, so the conditions are tested again after
    // the answer, and ben comes first because uygulanabilir() reads members.
    if (!ben || !evet || !uygulanabilir())
        co_return;
    QString yol = QStringLiteral("/urun-aktarim/baslat");
    // Built after the confirmation, so it carries the approvals and the warehouse as they stand
    // now.
    Json govde = baslatmaGovdesi();
    co_await isEylemi(std::move(yol), std::move(govde));
}

QCoro::Task<> IceAktarimDenetleyici::eylem(QString eylem) {
    if (!detay_ || mesgul_)
        co_return;
    // The action's word goes to the server as the caller gave it; the job id is that of the loaded
    // detail, not isId_.
    Json govde{{"is_id", detay_->is.id}, {"eylem", eylem.toStdString()}};
    QString yol = QStringLiteral("/urun-aktarim/eylem");
    co_await isEylemi(std::move(yol), std::move(govde));
}

QCoro::Task<> IceAktarimDenetleyici::isEylemi(QString yol, Json govde) {
    if (mesgul_)
        co_return;
    QPointer<IceAktarimDenetleyici> ben(this);
    mesgul_ = true;
    Q_EMIT degisti();
    QCoro::Task<IstekYaniti<QString>> gorev = yanitiBekle(istemci_.post(std::move(yol), std::move(govde)));
    const IstekYaniti<QString> yanit = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (yanit.hata) {
        // A refused action releases the flag without a reload, so the job shown stays as it was.
        mesgul_ = false;
        Q_EMIT degisti();
        sorular_.hata(QStringLiteral("İşlem yapılamadı"), aktarimHataMetni(yanit.hata));
        co_return;
    }
    sorular_.bildirim(*yanit.deger);
    // mesgul_ stays set during the reload, so no further action starts from the old job state.
    // yukle() catches a failed request and keeps its text in hata_, so the flag is released below
    // in that case too.
    co_await yukle();
    // yukle() also returns normally when the object went away during its requests, so this has to
    // be checked again.
    if (!ben)
        co_return;
    mesgul_ = false;
    Q_EMIT degisti();
}

QCoro::Task<> IceAktarimDenetleyici::raporIndir() {
    if (!detay_)
        co_return;
    QPointer<IceAktarimDenetleyici> ben(this);
    // The report does not take mesgul_, so it can be fetched while an upload or an action runs.
    // The id is copied once, so the query and the file name agree: job 7 gives
    // aktarim-7-rapor.csv.
    const qint64 id = detay_->is.id;
    QString yol = QStringLiteral("/urun-aktarim/rapor");
    AzSorgu sorgu{{QStringLiteral("is"), QString::number(id)}};
    QString ad = QStringLiteral("aktarim-%1-rapor.csv").arg(id);
    std::exception_ptr hata;
    try {
        co_await azIndirVeKaydet(istemci_, std::move(yol), std::move(sorgu), std::move(ad), sorular_.baglam,
                                 sorular_.kayitYeri);
    } catch (...) {
        hata = std::current_exception();
    }
    // Only a failure is reported here; the result of a finished download is not used.
    if (ben && hata)
        sorular_.hata(QStringLiteral("Rapor indirilemedi"), aktarimHataMetni(hata));
}

} // namespace tarvix
