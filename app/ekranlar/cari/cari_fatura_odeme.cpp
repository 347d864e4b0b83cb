/*
 * Runs the window that marks one invoice as settled in full, and the reverse action that deletes
 * the settling movement. The window holds a copy of the invoice and one date; kaydet turns them
 * into a request body and hands it to the write flow of the base class, whose hooks acikKaldi and
 * reddedildi reload the account data. A mark whose outcome stayed unknown is picked up again in
 * the constructor and holds back a different date until it is settled. The free functions at the
 * end are the entry points: one opens the window, the other words the shared movement deletion for
 * an invoice.
 */
#include "app/ekranlar/cari/cari_fatura_odeme.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_hareket_yazimi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_pencere_parcalari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_yazi.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kOdendiBelirsiz = QStringLiteral(
    "Carinin ekstresinde bu faturanın tahsilatı ya da ödemesi görünüyor mu, bakın: görünüyorsa "
    "“Kaydedildi say”, görünmüyorsa “Tekrar dene” (aynı işlem aynı numarayla gider, çift kayıt oluşmaz).");

// Gives a null QDate when the stored text cannot be read; the constructor then falls back to
// today.
QDate faturaGunu(const CariFatura &f) {
    const std::optional<QDateTime> an = crTarihOku(f.tarih);
    return an ? an->date() : QDate();
}

} // namespace

QString cariFaturaBasligi(const CariFatura &f) {
    const QString no = f.faturaNo.isEmpty() ? QStringLiteral("#") + QString::number(f.id) : f.faturaNo;
    return no + QStringLiteral(" · ") + crPara(f.tutar, f.paraBirimi);
}

// With bugun in 2030 the range runs from 1 January 2020 to 31 December 2032. An invoice of 5 March
// 2018 moves only the start, to that day; one of 2034 moves only the end. An invalid invoice date
// leaves the range as it is.
std::pair<QDate, QDate> cariFaturaTarihAraligi(const QDate &bugun, const QDate &faturaTarihi) {
    QDate ilk(bugun.year() - 10, 1, 1);
    QDate son(bugun.year() + 2, 12, 31);
    if (faturaTarihi.isValid()) {
        ilk = std::min(ilk, faturaTarihi);
        // An invoice dated further ahead keeps its own day selectable, as an old one does.
        son = std::max(son, faturaTarihi);
    }
    return {ilk, son};
}

CariFaturaOdendiPenceresi::CariFaturaOdendiPenceresi(Kapsayici &kapsayici, CariFatura fatura, QWidget *ust)
    : CariHareketGovdesi(kapsayici,
                         {.ad = QStringLiteral("cari-fatura-odendi"),
                          .etiket = QStringLiteral("Kaydet"),
                          .genislik = kGenislik,
                          .yol = kOdendiBelirsiz,
                          .kaydedilmisMesaj = QStringLiteral("Fatura ödendi olarak kaydedilmiş sayıldı.")},
                         ust),
      fatura_(std::move(fatura)) {
    setObjectName(QStringLiteral("cari-fatura-odendi-govde"));
    // tarih_ starts valid even if the invoice's date is unreadable, and stays so: the open mark's
    // date below and tarihAyarla both check validity before they assign.
    const QDate gun = faturaGunu(fatura_);
    tarih_ = gun.isValid() ? gun : QDate::currentDate();

    auto *dizi = dpxDikeyDuzen(this, 12);

    auto *baslik = new QLabel(cariFaturaBasligi(fatura_));
    baslik->setObjectName(QStringLiteral("faturaBasligi"));
    baslik->setTextFormat(Qt::PlainText);
    baslik->setWordWrap(true);
    baslik->setFont(dpxYazi(14, QFont::Bold));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri900)));
    auto *ust1 = new QVBoxLayout;
    ust1->setSpacing(2);
    ust1->addWidget(baslik);
    // satisMi tests for "giden" alone, so a purchase wording covers each other value of the
    // direction, here and in the labels below.
    QLabel *tur = cariKucukYazi((satisMi() ? QStringLiteral("Satış") : QStringLiteral("Alış")) +
                                QStringLiteral(" faturası · ") + crTarih(fatura_.tarih));
    tur->setObjectName(QStringLiteral("faturaTuru"));
    ust1->addWidget(tur);
    dizi->addLayout(ust1);

    auto *alan = new QVBoxLayout;
    alan->setSpacing(4);
    auto *etiket =
        new DpxEtiket(satisMi() ? QStringLiteral("Tahsilat Tarihi") : QStringLiteral("Ödeme Tarihi"));
    etiket->setObjectName(QStringLiteral("tarihEtiketi"));
    alan->addWidget(etiket);
    tarihKutusu_ = cariTarihKutusu();
    // The returned task is dropped: the coroutine runs on without it and guards against the
    // window's end by itself.
    connect(tarihKutusu_, &QPushButton::clicked, this, [this] { tarihSec(); });
    alan->addWidget(tarihKutusu_);
    dizi->addLayout(alan);

    QLabel *aciklama = cariKucukYazi(
        satisMi()
            ? QStringLiteral("Faturanın tamamı cariden tahsilat olarak ekstreye işlenir; cari bakiyesi bu "
                             "tutar kadar azalır.")
            : QStringLiteral("Faturanın tamamı cariye ödeme olarak ekstreye işlenir; bu cariye borcumuz bu "
                             "tutar kadar azalır."));
    aciklama->setObjectName(QStringLiteral("aciklama"));
    dizi->addWidget(aciklama);

    hataYeri_ = dpxDikeyDuzen();
    dizi->addLayout(hataYeri_);

    // The key carries the invoice id, so an open mark of one invoice does not hold back another.
    // This step comes after the widgets and before yenile, so that the recovered date and the
    // warning are both in the first drawing.
    if (akisKur(QStringLiteral("cari-odendi:%1").arg(fatura_.id))) {
        hata_ = QStringLiteral("Bu fatura için önceki bir işaretlemenin sonucu belirsiz kaldı.\n") +
                kOdendiBelirsiz;
        // The open mark's own date, so that saving the window as shown sends the same mark again.
        if (const std::optional<Json> &g = akis().govde(); g && g->is_object())
            if (const auto it = g->find("islem_tarihi"); it != g->end() && it->is_string())
                if (const QDate d =
                        QDate::fromString(QString::fromStdString(it->get<std::string>()), Qt::ISODate);
                    d.isValid())
                    tarih_ = d;
    }
    yenile();
}

CariFaturaOdendiPenceresi::~CariFaturaOdendiPenceresi() = default;

QString CariFaturaOdendiPenceresi::baslik() const {
    return QStringLiteral("Ödendi olarak işaretle");
}

std::pair<QDate, QDate> CariFaturaOdendiPenceresi::tarihAraligi() const {
    return cariFaturaTarihAraligi(QDate::currentDate(), tarih_);
}

// An invalid date is ignored and the old one kept, since kaydet formats tarih_ without a check of
// its own.
void CariFaturaOdendiPenceresi::tarihAyarla(const QDate &tarih) {
    if (!tarih.isValid())
        return;
    tarih_ = tarih;
    yenile();
}

// A change of tarih_ or hata_ shows only after this call, so each path that sets one of them has
// to end here.
void CariFaturaOdendiPenceresi::yenile() {
    tarihKutusu_->setText(QStringLiteral("📅  ") + crTarih(crGun(tarih_)));
    notlariCiz(hataYeri_);
}

void CariFaturaOdendiPenceresi::kaydet() {
    if (mesgul())
        return;
    // The pending record keeps this body, and the constructor reads islem_tarihi back from it as
    // an ISO date; the key and the text form must stay the same in both places.
    Json govde{{"fatura_id", fatura_.id}, {"islem_tarihi", crGun(tarih_).toStdString()}};
    // The whole bodies are compared. If the open mark was for 3 May and the window now says 4 May,
    // they differ and nothing is sent; going back to 3 May makes them equal and the same mark goes
    // out again.
    if (belirsiz() && akis().govde() != govde) {
        // Another date waits until the open mark is settled.
        hata_ = QStringLiteral("Tarih değişti, ama önceki işaretleme kaydedilmiş olabilir: önce onu "
                               "sonuçlandırın.\n") +
                kOdendiBelirsiz;
        yenile();
        return;
    }
    gonder(std::move(govde));
}

void CariFaturaOdendiPenceresi::acikKaldi() {
    cariTazele(kapsayici_);
}

void CariFaturaOdendiPenceresi::reddedildi(const CariHata &hata) {
    // 409 is the HTTP conflict status, a sign that the data on screen is behind the server's.
    // Other refusals reload nothing.
    if (hata.kod() == 409)
        cariTazele(kapsayici_);
}

QCoro::Task<> CariFaturaOdendiPenceresi::tarihSec() {
    if (mesgul())
        co_return;
    // The window may be destroyed while the picker is open, so this guard is tested before a
    // member is touched again. An invalid QVariant means that no date came back, and tarih_ stays.
    QPointer<CariFaturaOdendiPenceresi> ben = this;
    const std::pair<QDate, QDate> aralik = tarihAraligi();
    const QString baslik = satisMi() ? QStringLiteral("Tahsilat tarihi") : QStringLiteral("Ödeme tarihi");
    const QString ad = QStringLiteral("cari-fatura-odendi-tarih-pencere");
    const QVariant secilen = co_await cariTarihSec(window(), tarih_, aralik, baslik, ad);
    if (!ben || !secilen.isValid())
        co_return;
    tarihAyarla(secilen.toDate());
}

// The invoice is taken by value because the coroutine outlives the click that started it, and the
// row it came from may be replaced by a re-read while the window is open.
QCoro::Task<bool> cariFaturaOdendiPenceresi(QWidget *baglam, Kapsayici &kapsayici, CariFatura fatura) {
    auto *govde = new CariFaturaOdendiPenceresi(kapsayici, std::move(fatura));
    const QString uyari = QStringLiteral("Kaydedildi, ancak…");
    const QString tamam = QStringLiteral("Fatura ödendi olarak işaretlendi.");
    co_return co_await CariHareketGovdesi::ac(baglam, govde, uyari, tamam);
}

QCoro::Task<bool> cariFaturaOdemeGeriAl(QWidget *baglam, Kapsayici &kapsayici, qint64 cariId,
                                        CariFatura fatura) {
    // An unpaid invoice has no settling movement, so odemeId is used only past this check.
    if (!fatura.odendi)
        co_return false;
    // The direction only picks the words of the question; the deletion itself is the same for
    // sales and purchases.
    const bool satis = fatura.yon == u"giden";
    // The settlement is a movement of the statement: taking it back is that movement's deletion,
    // the same write under the same pending record whichever screen offers it.
    CariHareketSilmeMetni m;
    m.soruBasligi = QStringLiteral("Ödendi işareti kaldırılsın mı?");
    m.soruDugmesi = QStringLiteral("Evet, kaldır");
    m.soruMetni = QStringLiteral("Bu faturaya bağlı ") +
                  (satis ? QStringLiteral("tahsilat") : QStringLiteral("ödeme")) +
                  QStringLiteral(" kaydı ekstreden silinir; fatura yeniden ödenmedi görünür.");
    m.maddeler = {cariFaturaBasligi(fatura)};
    // An empty payment date adds no line, rather than a label with nothing after it.
    if (!fatura.odemeTarihi.isEmpty())
        m.maddeler << (satis ? QStringLiteral("Tahsilat") : QStringLiteral("Ödeme")) +
                          QStringLiteral(" tarihi: ") + crTarih(fatura.odemeTarihi);
    m.hataBasligi = QStringLiteral("Kaldırılamadı");
    m.belirsizBasligi = QStringLiteral("Kaldırma sonucu belirsiz");
    m.uyariBasligi = QStringLiteral("Kaldırıldı, ancak…");
    m.tamam = QStringLiteral("Ödendi işareti kaldırıldı.");
    m.hepTamam = true;
    // Paid again or cancelled meanwhile: the tab shows what the server holds now.
    m.cakismadaTazele = true;
    // Two ids go along: odemeId names the movement to delete, fatura.id the invoice that it
    // settled.
    co_return co_await cariHareketiSil(baglam, kapsayici, cariId, fatura.odemeId, std::move(m), fatura.id);
}

} // namespace tarvix
