/*
 * Runs the shared part of a new-record dialog: picking a date, writing once under a repeatable id,
 * and handing the result to the frame. yeniKayitPenceresi ties a body to a window by giving it the
 * window's form state and callbacks, then waits for the window to end. A write reports through
 * those callbacks, and the id passed to bitti becomes the result the waiting coroutine returns.
 * Code after each wait in the body checks that the body still exists.
 */
#include "app/ekranlar/depo/yeni_kayit_govdesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/depo_form.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

using YeniKayitKaydi = FormKaydi<qint64, DepoHata>;

// Pads day and month to two digits: 5 March 2024 becomes 05.03.2024.
QString gunMetni(const QDate &gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Starts with today's date and a form state of its own, so a body without a window can still
// write.
YeniKayitGovdesi::YeniKayitGovdesi(Kapsayici &oturum, Sorular sorular, QString tarihBasligi, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sorular_(std::move(sorular)), tarihBasligi_(std::move(tarihBasligi)),
      tarih_(QDate::currentDate()), durum_(new DpxFormDurumu(this)) {}

void YeniKayitGovdesi::durumAyarla(DpxFormDurumu &durum) {
    // Only the pointer changes, so this must come before the first write: busy state set on the
    // earlier object is not carried over.
    durum_ = &durum;
}

bool YeniKayitGovdesi::mesgul() const {
    // A form state that has been destroyed reads as not busy, which is why yaz tests durum_
    // separately.
    return durum_ && durum_->mesgul();
}

QWidget *YeniKayitGovdesi::tarihKutusu(const QString &ad) {
    // The task is not awaited here. A QCoro task starts at once and runs on by itself, so tarihSec
    // guards its own lifetime.
    auto *kutu = new DepoKutu({.zemin = P::beyaz, .kenar = Tema::alanKenari, .tikla = [this] {
                                   tarihSec();
                               }});
    kutu->setObjectName(ad);
    kutu->setFixedHeight(40);
    auto *tk = dpxYatayDuzen(kutu, 8, {12, 0, 12, 0});
    tk->addWidget(new IkonEtiketi(Ikon{0xf133}, 12, QColor::fromRgba(P::gri500)));
    tarihMetni_ = depoEtiket(gunMetni(tarih_), 12.8, QFont::Normal, P::gri900);
    tk->addWidget(tarihMetni_, 1);
    return kutu;
}

void YeniKayitGovdesi::tarihAyarla(const QDate &gun) {
    // An invalid date leaves the old one in place. A valid one set before the box is built is kept
    // in tarih_, and tarihKutusu shows it later.
    if (!gun.isValid())
        return;
    tarih_ = gun;
    if (tarihMetni_)
        tarihMetni_->setText(gunMetni(gun));
}

QCoro::Task<> YeniKayitGovdesi::tarihSec() {
    QPointer<YeniKayitGovdesi> ben(this);
    std::optional<QDate> gun;
    if (sorular_.tarih) {
        // The local copy keeps the callable alive through the wait, even if sorularAyarla replaces
        // sorular_ or the body is destroyed meanwhile.
        const auto sor = sorular_.tarih;
        gun = co_await sor(tarih_);
    } else {
        const QDate bugun = QDate::currentDate();
        QString baslik = tarihBasligi_;
        gun = co_await dpxTarihSor(window(), tarih_, depoTarihEnAz(bugun), depoTarihEnFazla(bugun),
                                   std::move(baslik));
    }
    // Closing the picker without a choice gives no value and keeps the current date.
    if (ben && gun)
        tarihAyarla(*gun);
}

void YeniKayitGovdesi::hataGoster(const QString &baslik, const QString &detay) const {
    if (sorular_.hata)
        sorular_.hata(baslik, detay);
}

QCoro::Task<> YeniKayitGovdesi::yaz(QString girdi, Yazici yaz) {
    QPointer<YeniKayitGovdesi> ben(this);
    // Checked before an id is taken, so a second press during a running write neither sends
    // anything nor touches kimlik_.
    if (mesgul() || !durum_)
        co_return;
    // The same input after a lost answer goes under the same id: no second record.
    const QString kimlik = kimlik_.al(girdi);
    Kapsayici *oturum = &oturum_;
    // The request captures the session and the id but not the body, so it does not depend on the
    // body while it runs. The session itself must outlive the write.
    YeniKayitKaydi::Yazma yazma = [yaz, oturum, kimlik] {
        return formIstegi(yaz(*oturum, kimlik));
    };
    // The frame's alert tells a refusal and an open outcome alike, under the record's own text.
    YeniKayitKaydi::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<DepoHata> &) {
        if (ben)
            ben->hataGoster(metin, QString());
    }};
    QCoro::Task<YeniKayitKaydi::Sonuc> kayit =
        YeniKayitKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const YeniKayitKaydi::Sonuc s = co_await std::move(kayit);
    // When nothing was sent there is no outcome to record, so kimlik_ is left as it was.
    if (!ben || s.gonderilmedi)
        co_return;
    // Only an uncertain outcome hands its error to kimlik_; success and a definite refusal both
    // report an empty one. After a lost answer, pressing again with unchanged input thus repeats
    // the id, and the server can recognise the record.
    if (s.hata && s.hata->belirsiz())
        kimlik_.sonuc(std::make_exception_ptr(*s.hata));
    else
        kimlik_.sonuc({});
    if (s.sonuc && sorular_.bitti)
        sorular_.bitti(*s.sonuc);
}

QCoro::Task<std::optional<qint64>> yeniKayitPenceresi(QWidget *baglam, YeniKayitGovdesi *govde,
                                                      QString baslik, int enFazlaGenislik,
                                                      QString birincilEtiket,
                                                      std::function<void()> birincilEylem) {
    auto *pencere = new DpxFormPenceresi({.baslik = std::move(baslik),
                                          .govde = govde,
                                          .enFazlaGenislik = qreal(enFazlaGenislik),
                                          .birincilEtiket = std::move(birincilEtiket),
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, std::move(birincilEylem));
    QPointer<YeniKayitGovdesi> g(govde);
    // The input is captured now, so the body must hold its starting values before this call.
    // Moving the date from the 5th to the 6th makes the window dirty, and moving it back makes it
    // unchanged again.
    pencere->kirliIslevAyarla([g, acilis = govde->girdi()] { return g && g->girdi() != acilis; });
    QPointer<QWidget> b(baglam);
    QPointer<DpxFormPenceresi> p(pencere);
    // From here the body's writes mark the window's own state as busy, not the one made in the
    // constructor.
    govde->durumAyarla(pencere->durum());
    // This replaces the whole set given to the body's constructor. The empty tarih makes tarihSec
    // use the standard picker.
    govde->sorularAyarla({.hata =
                              [b](const QString &baslik, const QString &detay) {
                                  if (b)
                                      dpxHata(b, baslik, detay);
                              },
                          .bitti =
                              [p](qint64 id) {
                                  if (p)
                                      p->bitir(id);
                              },
                          .tarih = {}});
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // An invalid value means the window ended without a record; otherwise it holds the id that
    // bitti passed to bitir.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toLongLong();
}

} // namespace tarvix
