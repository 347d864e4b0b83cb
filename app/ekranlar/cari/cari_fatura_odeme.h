#pragma once

// Settling one invoice in full from the invoices tab, and taking that settlement back.

#include "app/ekranlar/cari/cari_hareket_yazimi.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_sekme_veri.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tarvix {

class Kapsayici;
class YazmaAkisiTemeli;

// Asks for the date and has the server book the invoice's whole amount as a collection (sale) or
// payment (purchase). True when it was marked paid; reports over baglam (a warning dialog, else a
// toast with the new balance).
QCoro::Task<bool> cariFaturaOdendiPenceresi(QWidget *baglam, Kapsayici &kapsayici, CariFatura fatura);

// Asks, then deletes the movement that settled a paid invoice of the account cariId (an open
// outcome is read back in its statement). True when it was deleted; an invoice that is not paid
// gives false at once, without asking.
QCoro::Task<bool> cariFaturaOdemeGeriAl(QWidget *baglam, Kapsayici &kapsayici, qint64 cariId,
                                        CariFatura fatura);

// "<number or #id> · <total with its currency>".
QString cariFaturaBasligi(const CariFatura &fatura);

// The picker's first and last day: 1 January ten years back and 31 December of the year after
// next, stretched to the invoice's own date when that lies outside.
std::pair<QDate, QDate> cariFaturaTarihAraligi(const QDate &bugun, const QDate &faturaTarihi);

// The body of "Ödendi olarak işaretle", inside its editor window. Public for tests.
class CariFaturaOdendiPenceresi : public CariHareketGovdesi {
    Q_OBJECT
public:
    static constexpr int kGenislik = 460;

    CariFaturaOdendiPenceresi(Kapsayici &kapsayici, CariFatura fatura, QWidget *ust = nullptr);
    ~CariFaturaOdendiPenceresi() override;

    QString baslik() const override;
    const CariFatura &fatura() const { return fatura_; }
    bool satisMi() const { return fatura_.yon == u"giden"; }
    const QDate &tarih() const { return tarih_; }
    // The range the picker offers.
    std::pair<QDate, QDate> tarihAraligi() const;

    void tarihAyarla(const QDate &tarih);
    // Ignored while a save runs. The mark is a write of the accounts' uncertain-write flow
    // (pending key "cari-odendi:<fatura>"): kept on disk before it goes; an answer that never came
    // leaves it open, and then only the same mark again under its id ("cari-yeniden") or the
    // user's word that the statement shows it ("cari-kaydedilmis") settle it; another date waits.
    void kaydet() override;

protected:
    void yenile() override;
    // Paid or cancelled meanwhile, or stored without our knowing: the tab behind should show what
    // the server holds now.
    void acikKaldi() override;
    void reddedildi(const CariHata &hata) override;

private:
    QCoro::Task<> tarihSec();

    CariFatura fatura_;
    QDate tarih_;
    QPushButton *tarihKutusu_;
    QVBoxLayout *hataYeri_;
};

} // namespace tarvix
