#pragma once

// The product feedback screen at "/geri-bildirim": the user's records (the company's, when the
// list says so) filtered by status beside the selected record's thread, and the window for a new
// record with an optional screenshot. Sends run on the shared write flow: an answer that was lost
// keeps the input, reloads the list, says so and asks before the next send, which goes under the
// same request id while the input is unchanged.

#include "app/ekranlar/geri_bildirim/gb_istemci.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace tarvix {

template <class T, class E> class YazmaAkisi;
class GbHata;
class DpxFormDurumu;
class DpxGorselAlani;
class Kapsayici;

// The screen's inputs from its route; none for a route that is not this screen's.
struct GbRotaAyari {
    QString durum;
    qint64 secili = 0;
};
std::optional<GbRotaAyari> gbRotaAyari(const QString &rota);

// "2025-03-02T09:05" as "02.03.2025 09:05", as written; any other text unchanged.
QString gbTarih(const QString &metin);

// Asks before a send that may repeat an earlier one (the kit's confirmation; tests answer).
using GbSoru = std::function<QCoro::Task<bool>(QWidget *baglam)>;

// One record's thread and the reply box.
class GbDetay : public QWidget {
    Q_OBJECT
public:
    GbDetay(Kapsayici &oturum, qint64 id, std::function<void()> listeYukle, GbSoru soru,
            QWidget *ust = nullptr);
    ~GbDetay() override;

    qint64 id() const { return id_; }
    const std::optional<GbKayit> &kayit() const { return kayit_; }
    const QList<Json> &mesajlar() const { return mesajlar_; }
    const QString &hata() const { return hata_; }
    QLineEdit *girdi() const { return girdi_; }
    bool belirsiz() const { return belirsiz_; }
    QString duyuru() const { return duyuru_; }
    bool gonderiliyor() const;

    QCoro::Task<> _yukle(bool ilk);
    QCoro::Task<> _gonder();

private:
    void ciz();

    Kapsayici &oturum_;
    qint64 id_;
    std::function<void()> listeYukle_;
    GbSoru soru_;
    std::optional<GbKayit> kayit_;
    QList<Json> mesajlar_;
    QString hata_;
    QString duyuru_;
    bool belirsiz_ = false;
    QVBoxLayout *icerik_;
    QLineEdit *girdi_;
    QWidget *gonder_;
    QLabel *duyuruEtiketi_;
    std::unique_ptr<YazmaAkisi<bool, GbHata>> akis_;
    // The reply's busy state (the one save's).
    DpxFormDurumu *durum_;
};

// The new-record window's body: kind, title, description and one picture.
class YeniBildirimPenceresi : public QWidget {
    Q_OBJECT
public:
    YeniBildirimPenceresi(Kapsayici &oturum, std::function<void()> listeYukle, GbSoru soru,
                          QWidget *ust = nullptr);
    ~YeniBildirimPenceresi() override;

    QComboBox *tur() const { return tur_; }
    QLineEdit *baslik() const { return baslik_; }
    QPlainTextEdit *aciklama() const { return aciklama_; }
    DpxGorselAlani *gorsel() const { return gorsel_; }
    void gorselAyarla(std::optional<YuklenecekGorsel> gorsel);
    const QString &hata() const { return hata_; }
    bool belirsiz() const { return belirsiz_; }
    bool gonderiliyor() const;
    bool _kirli() const;

    QCoro::Task<> _kaydet();

Q_SIGNALS:
    void gonderildi(const QString &ticketNo);
    void mesgulDegisti(bool mesgul);

private:
    void durumuCiz();

    Kapsayici &oturum_;
    std::function<void()> listeYukle_;
    GbSoru soru_;
    QComboBox *tur_;
    QLineEdit *baslik_;
    QPlainTextEdit *aciklama_;
    DpxGorselAlani *gorsel_;
    QLabel *hataEtiketi_;
    std::optional<YuklenecekGorsel> secilen_;
    QString hata_;
    bool belirsiz_ = false;
    std::unique_ptr<YazmaAkisi<QString, GbHata>> akis_;
    // The send's busy state (the one save's); the window hears it through mesgulDegisti.
    DpxFormDurumu *durum_;
};

class GeriBildirimEkrani : public QWidget {
    Q_OBJECT
public:
    GeriBildirimEkrani(Kapsayici &oturum, GbRotaAyari ayar, QWidget *ust = nullptr);
    ~GeriBildirimEkrani() override;

    const QString &durum() const { return kayitListesi_->sorgu(); }
    qint64 secili() const { return _secili; }
    const QList<GbKayit> &kayitlar() const;
    const QList<std::pair<QString, QString>> &durumlar() const;
    bool firmaKapsami() const { return kayitListesi_->sonSayfa() && kayitListesi_->sonSayfa()->firmaKapsami; }
    // The last read's failure as text; empty while one runs or after it was read.
    QString hata() const;
    bool yukleniyor() const { return kayitListesi_->yukleniyor(); }
    int yuklemeSayaci() const { return kayitListesi_->nesil(); }
    GbDetay *detay() const { return detay_; }
    void soruAyarla(GbSoru soru) { soru_ = std::move(soru); }

    // A status chip: the filter and a new load, also for the chip already chosen.
    void durumSec(const QString &durum);
    void sec(qint64 id);
    QCoro::Task<> _yukle();
    QCoro::Task<> _yeni();

private:
    void ciz();
    QWidget *_satir(const GbKayit &k);

    Kapsayici &oturum_;
    // The list by status chip on the paged list's whole-list mode: the newest read wins, the
    // records shown stay while the next one runs.
    SayfaliListe<QString, GbListe, SayfaliListeModu::tumu> *kayitListesi_;
    qint64 _secili = 0;
    GbSoru soru_;
    QVBoxLayout *duzen_;
    QWidget *baslik_ = nullptr;
    QWidget *cipler_;
    QWidget *cizgi_;
    QVBoxLayout *liste_;
    QWidget *listeIcerik_ = nullptr;
    QVBoxLayout *detayDuzeni_;
    QPointer<GbDetay> detay_;
    QWidget *bosDetay_ = nullptr;
};

} // namespace tarvix
