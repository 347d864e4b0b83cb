#pragma once

// The new-ticket window: subject, category, priority and description, up to five pictures or PDFs
// by picker or drop, and the picture of the screen the user came from as one more file when they
// tick it. The create runs on the shared write flow: a create whose answer was lost may have
// opened the ticket, so the window keeps every input, has the lists read again, says so, and
// asks before each further send; the same input goes again under the same request id, so a
// server that honours the header opens one ticket.

#include "app/ekranlar/destek/ek/destek_ek_secimi.h"
#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"
#include "app/kit/dpx_form_durumu.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvix {

template <class T, class E> class YazmaAkisi;
class DestekHata;
class DestekSerit;
class Kapsayici;
class SarmaliDuzen;

class DestekYeniTalepPenceresi : public QWidget {
    Q_OBJECT
public:
    static constexpr int kKonuSiniri = 200;
    static constexpr int kMetinSiniri = 6000;

    DestekYeniTalepPenceresi(Kapsayici &oturum, DestekSozluk sozluk, QWidget *ust = nullptr);
    ~DestekYeniTalepPenceresi() override;

    QLineEdit *konu() const { return konu_; }
    QPlainTextEdit *metin() const { return metin_; }
    QComboBox *oncelik() const { return oncelik_; }
    QCheckBox *ekranKutusu() const { return ekranKutusu_; }
    const QString &kategori() const { return kategori_; }
    void kategoriSec(const QString &deger);
    const QList<DestekEkAdayi> &ekler() const { return ekler_; }
    const QList<DestekEkReddi> &retler() const { return retler_; }
    const std::optional<QString> &konuHatasi() const { return konuHatasi_; }
    const std::optional<QString> &metinHatasi() const { return metinHatasi_; }
    // The notice strip's text; empty while none shows.
    QString duyuru() const;
    bool belirsiz() const { return belirsiz_; }
    bool gonderiliyor() const { return durum_->mesgul(); }
    // The screen picture's bytes once they came (empty without one).
    const QByteArray &ekranBaytlari() const { return ekranBayt_; }
    QString gonderEtiketi() const;
    // Said once the window ends on a ticket found opened by an earlier send (the change since was
    // not sent); empty otherwise.
    const QString &kapanisNotu() const { return kapanisNotu_; }

    // Checks all three at once (lengths in code points); true when the input may go.
    bool _dogrula();
    // The files that go: the chosen ones in their order, then the picture when ticked.
    QList<DestekEkAdayi> _gidecekEkler() const;
    // Picked or dropped files, read and merged; the picture counts against the places when ticked.
    void _dosyalariEkle(const QList<DestekSecilenDosya> &dosyalar);
    QCoro::Task<> _gonder();
    // "Durumu sorgula": the ticket list read back for the subject settles an open create.
    QCoro::Task<> durumuSor();
    // Subject, description, a file or the ticked picture: closing asks first.
    bool _kirli() const;
    // The picture file's name: its caption's slug and the capture's minute.
    QString _ekranAdi() const;

    // Another question in place of the kit's confirmation before a resend (tests).
    void soruAyarla(std::function<QCoro::Task<bool>()> soru) { soru_ = std::move(soru); }

Q_SIGNALS:
    // The ticket was opened: its id, or none when the answer named none.
    void tamamlandi(std::optional<qint64> id);
    void mesgulDegisti(bool mesgul);
    void etiketDegisti(const QString &etiket);

protected:
    void dragEnterEvent(QDragEnterEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget *_dosyaAlani();
    QWidget *ekranSatiri();
    void _sec();
    void ekranGeldi(QByteArray bayt);
    void duyuruAyarla(const QString &metin);
    void ekleriCiz();
    void durumuCiz();
    void kurulumuGeriYukle();

    Kapsayici &oturum_;
    DestekSozluk sozluk_;
    QString kategori_ = QStringLiteral("teknik");
    QLineEdit *konu_;
    QLabel *konuHataEtiketi_;
    QPlainTextEdit *metin_;
    QLabel *metinHataEtiketi_;
    QComboBox *oncelik_;
    QList<QWidget *> cipler_;
    QWidget *dosyaAlani_;
    QLabel *dosyaYazisi_;
    QWidget *ekAlani_;
    SarmaliDuzen *ekDuzeni_;
    QLabel *retMetni_;
    QWidget *retKutusu_;
    QWidget *ipucu_;
    QWidget *ekranSatiri_;
    QLabel *kucukResim_;
    QLabel *ekranAciklamasi_;
    QCheckBox *ekranKutusu_;
    DestekSerit *hataSeridi_;
    DestekSerit *uyariSeridi_;
    QWidget *sorgula_;

    std::unique_ptr<YazmaAkisi<qint64, DestekHata>> akis_;
    std::optional<DestekEkranGoruntusu> kayit_;
    QByteArray ekranBayt_;
    QList<DestekEkAdayi> ekler_;
    QList<DestekEkReddi> retler_;
    std::optional<QString> konuHatasi_;
    std::optional<QString> metinHatasi_;
    QString duyuru_;
    QString kapanisNotu_;
    bool belirsiz_ = false;
    // The open create is an earlier run's, stored at that time.
    bool oncekiOturumdan_ = false;
    QDateTime oncekiZaman_;
    QDateTime acilis_;
    // The editor's state (its busy save), the body's own wherever it stands.
    DpxFormDurumu *durum_;
    std::function<QCoro::Task<bool>()> soru_;
};

// Opens the window as a modal box over baglam's window (a click outside does not close it; a
// dirty window asks before its input goes). The dictionary is completed with the built-in lists.
// The new ticket's id, or none when it was closed without one. not_: where the window's closing
// word goes (a ticket found opened by an earlier send, the change not sent), for the opener's toast.
QCoro::Task<std::optional<qint64>> destekYeniTalepAc(QWidget *baglam, Kapsayici &oturum, DestekSozluk sozluk,
                                                     QString *not_ = nullptr);

} // namespace tarvix
