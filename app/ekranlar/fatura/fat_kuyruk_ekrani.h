#pragma once

// "/faturalar/kuyruk?durum=…": the invoices the integrator did not take yet, one filter at a time,
// 50 a page, with the counters on the filter chips. While a shown item is waiting or being sent it
// reads the page again every 30 s; an answer for another filter or page is never shown. An item
// opens in a side drawer, which may lead to the issued invoice or to the outgoing list.

#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_saglayicilar.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QWidget>

#include <optional>

class QTimer;
class QVBoxLayout;

namespace tarvix {

class FatModulBaslik;
class Kapsayici;

// The queue's pages on the paged list over the session's family: the query is the filter and the
// page.
class FatKuyrukListesi : public SayfaliListe<FatSayfaAnahtari, FatKuyrukSayfa> {
public:
    FatKuyrukListesi(Kapsayici &oturum, FatSayfaAnahtari sorgu, QObject *ust);

protected:
    FatSayfaAnahtari sayfayla(const FatSayfaAnahtari &s, int sayfa) const override {
        return {s.first, sayfa};
    }
};

class FatKuyrukEkrani : public QWidget {
    Q_OBJECT
public:
    FatKuyrukEkrani(Kapsayici &oturum, QString durum, QWidget *ust = nullptr);
    ~FatKuyrukEkrani() override;

    static constexpr int kYenilemeMs = 30000;

    const QString &suzgec() const { return liste_->sorgu().first; }
    int istenenSayfa() const { return liste_->sorgu().second; }
    // The page on screen, if any (the answer, or the last page of this filter while it loads).
    std::optional<FatKuyrukSayfa> gosterilenSayfa() const;
    bool yenileniyorYazisi() const; // "30 sn'de bir yenilenir" is shown
    QString sayfaMetni() const;
    QString bosMetni() const;
    QTimer *zamanlayici() const { return zamanlayici_; }

    void suzgecSec(const QString &suzgec);
    void sayfayaGit(int sayfa);
    // One tick of the 30 s timer.
    void tik();
    // Opens the row's drawer and follows its result.
    QCoro::Task<> ayrintiAc(FatKuyrukOzet ozet);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void showEvent(QShowEvent *olay) override;

private:
    void ciz();
    QString donusRotasi() const;

    Kapsayici &oturum_;
    FatKuyrukListesi *liste_;
    FatSecenekSaglayici::Izleme secenekler_;
    // The filter of the last page received: while another filter's first page loads, none shows.
    QString sonSuzgec_;
    QTimer *zamanlayici_;
    QVBoxLayout *dizi_;
    QWidget *baslikYeri_ = nullptr;
    QWidget *govde_ = nullptr;
    QString bosMetni_, sayfaMetni_;
    bool yenileniyorYazisi_ = false;
};

} // namespace tarvix
