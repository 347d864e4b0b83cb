#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"

#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QTimer>

namespace tarvix {

namespace {

QCoro::Task<QVariant> metniDeger(std::function<QCoro::Task<QString>(Json)> kaydet, Json govde) {
    const QString mesaj = co_await kaydet(std::move(govde));
    co_return QVariant(mesaj);
}

} // namespace

SzPencereGovdesi::SzPencereGovdesi(SzSorular &sorular, QWidget *ust) : QWidget(ust), sorular_(sorular) {}

void SzPencereGovdesi::sonraOdakla(QWidget *alan) {
    QPointer<QWidget> p = alan;
    QTimer::singleShot(0, alan, [p] {
        if (p)
            p->setFocus();
    });
}

void SzPencereGovdesi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    if (pencere_)
        pencere_->mesgulAyarla(mesgul);
}

void SzPencereGovdesi::bitir(const QVariant &sonuc) {
    if (sonuc_)
        return;
    sonuc_ = sonuc;
    if (pencere_)
        pencere_->bitir(sonuc);
    Q_EMIT bitti(sonuc);
}

QCoro::Task<> SzPencereGovdesi::uyar(QString baslik, QString detay) {
    auto hata = sorular_.hata;
    co_await hata(this, std::move(baslik), std::move(detay));
}

QCoro::Task<> SzPencereGovdesi::gonder(std::function<QCoro::Task<QVariant>()> eylem, QString hataBasligi) {
    if (mesgul_ || sonuc_)
        co_return;
    QPointer<SzPencereGovdesi> ben(this);
    mesgulAyarla(true);
    std::optional<QVariant> sonuc;
    std::exception_ptr hata;
    try {
        sonuc = co_await eylem();
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (sonuc) {
        mesgul_ = false;
        bitir(*sonuc);
        co_return;
    }
    mesgulAyarla(false);
    const bool belirsiz = szBelirsiz(hata);
    belirsizGoruldu_ = belirsizGoruldu_ || belirsiz;
    const QString baslik = belirsiz ? kSzBelirsizBaslik : hataBasligi;
    const QString detay = szHataMetni(hata);
    co_await uyar(baslik, detay);
}

QCoro::Task<> SzPencereGovdesi::govdeGonder(std::function<QCoro::Task<QString>(Json)> kaydet, Json govde,
                                            QString hataBasligi) {
    std::function<QCoro::Task<QVariant>()> eylem = [kaydet, govde]() {
        return metniDeger(kaydet, govde);
    };
    auto is = gonder(std::move(eylem), std::move(hataBasligi));
    co_await is;
}

QCoro::Task<std::optional<QVariant>> szPencereAc(QWidget *baglam, SzPencereGovdesi *govde, QString baslik,
                                                 qreal enFazlaGenislik, QString birincil) {
    auto *p = new DpxFormPenceresi({.baslik = std::move(baslik),
                                    .govde = govde,
                                    .enFazlaGenislik = enFazlaGenislik,
                                    .birincilEtiket = std::move(birincil),
                                    .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->pencereAyarla(p);
    QPointer<SzPencereGovdesi> g = govde;
    p->kirliIslevAyarla([g] { return g && g->kirli() && !g->sonuc(); });
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (!g)
            return;
        QCoro::Task<> is = g->kaydet();
        Q_UNUSED(is);
    });
    FormPenceresiAyari ayar;
    ayar.soru = govde->sorular().birakmaSorusu;
    const QVariant sonuc = co_await formPenceresiAc(baglam, p, std::move(ayar));
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc;
}

} // namespace tarvix
