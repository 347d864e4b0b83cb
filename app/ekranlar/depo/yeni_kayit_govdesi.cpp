#include "app/ekranlar/depo/yeni_kayit_govdesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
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

QString gunMetni(const QDate &gun) {
    return gun.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

YeniKayitGovdesi::YeniKayitGovdesi(Kapsayici &oturum, Sorular sorular, QString tarihBasligi, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sorular_(std::move(sorular)), tarihBasligi_(std::move(tarihBasligi)),
      tarih_(QDate::currentDate()) {}

QWidget *YeniKayitGovdesi::tarihKutusu(const QString &ad) {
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
        const auto sor = sorular_.tarih;
        gun = co_await sor(tarih_);
    } else {
        const QDate bugun = QDate::currentDate();
        QString baslik = tarihBasligi_;
        gun = co_await dpxTarihSor(window(), tarih_, depoTarihEnAz(bugun), depoTarihEnFazla(bugun),
                                   std::move(baslik));
    }
    if (ben && gun)
        tarihAyarla(*gun);
}

void YeniKayitGovdesi::hataGoster(const QString &baslik, const QString &detay) const {
    if (sorular_.hata)
        sorular_.hata(baslik, detay);
}

QCoro::Task<> YeniKayitGovdesi::yaz(QString girdi, Yazici yaz) {
    QPointer<YeniKayitGovdesi> ben(this);
    if (mesgul_)
        co_return;
    // The same input after a lost answer goes under the same id: no second record.
    QString kimlik = kimlik_.al(girdi);
    mesgul_ = true;
    if (sorular_.mesgul)
        sorular_.mesgul(true);
    QCoro::Task<IstekYaniti<qint64>> gorev = yanitiBekle(yaz(oturum_, std::move(kimlik)));
    IstekYaniti<qint64> yanit = co_await std::move(gorev);
    std::optional<qint64> &id = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    mesgul_ = false;
    if (sorular_.mesgul)
        sorular_.mesgul(false);
    kimlik_.sonuc(hata);
    if (!id) {
        hataGoster(depoHataMetni(hata), QString());
        co_return;
    }
    if (sorular_.bitti)
        sorular_.bitti(*id);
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
    pencere->kirliIslevAyarla([g, acilis = govde->girdi()] { return g && g->girdi() != acilis; });
    QPointer<QWidget> b(baglam);
    QPointer<DpxFormPenceresi> p(pencere);
    govde->sorularAyarla({.hata =
                              [b](const QString &baslik, const QString &detay) {
                                  if (b)
                                      dpxHata(b, baslik, detay);
                              },
                          .mesgul =
                              [p](bool mesgul) {
                                  if (p)
                                      p->mesgulAyarla(mesgul);
                              },
                          .bitti =
                              [p](qint64 id) {
                                  if (p)
                                      p->bitir(id);
                              },
                          .tarih = {}});
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc.toLongLong();
}

} // namespace tarvix
