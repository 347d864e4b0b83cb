#pragma once

#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/fiyat/fiyat_saglayicilar.h"
#include "app/ekranlar/depo/kart/kart_saglayicilar.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

class Kapsayici;

// How a card write ended: the server's message, or the text to show and whether no answer came
// (the write may have happened).
struct KartYazmasi {
    bool tamam = false;
    QString mesaj{};
    QString hata{};
    bool yanitsiz = false;
    // A refused write's errors by field key.
    QList<std::pair<QString, QString>> alanHatalari{};
};
QCoro::Task<KartYazmasi> kartYazmasiniBekle(QCoro::Task<QString> yazma);

// The product card dialog without a window: the card it shows (watched per id, with its price
// information), the selected tab, the busy flag of a status change, the changed flag the dialog
// closes with, and every action that changes the card. Each action that succeeded reloads the
// card and its price, sets the changed flag and steps the module's refresh counter, so the views
// behind the dialog follow even when it is closed by a click outside.
class UrunKartiDenetleyici : public QObject {
    Q_OBJECT
public:
    enum Sekme { ozet = 0, duzenle = 1, hareketler = 2, pazaryeri = 3 };

    // How the card opens its dialogs and talks to the user; the program's are the real dialogs,
    // tests put their own.
    struct Arayuz {
        std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, UrunKartiDetayi,
                                        std::function<void()> belirsiz)>
            bilgi{};
        std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, UrunKarti, std::function<void()> belirsiz)>
            gorsel{};
        std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, FiyatKartBilgisi)> fiyat{};
        std::function<QCoro::Task<bool>(QWidget *, Kapsayici &, DepoKarti)> hareket{};
        // The questions, error boxes and toasts, as the price flows ask them; the kit's without it.
        const FiyatArayuzu *soz = nullptr;

        static const Arayuz &program();
        const FiyatArayuzu &sozler() const;
    };

    // The settings card's values as typed and chosen.
    struct AyarGirdisi {
        QString maliyet{};
        QString minStok{};
        int kdv = 20;
        QString pb{};
        bool operator==(const AyarGirdisi &) const = default;
    };

    // What a card write whose answer was lost tells the user; the card is read again at once.
    static inline const QString kYanitsizKart =
        QStringLiteral("Sunucudan yanıt alınamadı. Kart yeniden yüklendi; değişikliğin kaydedilip "
                       "kaydedilmediğini karttan kontrol edin.");

    UrunKartiDenetleyici(Kapsayici &oturum, qint64 kartId, const Arayuz *arayuz = nullptr,
                         QObject *ust = nullptr);
    ~UrunKartiDenetleyici() override;

    Kapsayici &oturum() const { return oturum_; }
    qint64 kartId() const { return kartId_; }
    const SaglayiciDurumu<UrunKartiDetayi> &durum() const { return kart_.durum(); }
    // The last card received; null before the first.
    const UrunKartiDetayi *detay() const;
    bool yazabilir() const;
    int sekme() const { return sekme_; }
    bool mesgul() const { return mesgul_; }
    bool degisti() const { return degisti_; }
    const Arayuz &arayuz() const { return *arayuz_; }

    void sekmeSec(int sekme);
    // Sets the changed flag and reloads the card and its price; what is shown stays meanwhile.
    void tazele();
    // After a write that succeeded, or whose answer was lost: tazele and the module's counter.
    void yazildi();
    // Closes with the changed flag (the close button, Esc).
    void kapat();
    // Leaves for an invoice (an id above 0) or for the product's movements: the route first, then
    // the dialog closes with the changed flag.
    void faturayiAc(qint64 faturaId);
    void tumHareketler();
    // The web panel's page of the card, on that tab.
    void paneldeAc(const QString &sekme) const;

    // The actions. Each opens its dialog over baglam and refreshes when it saved something.
    QCoro::Task<> bilgiDuzenle(QWidget *baglam);
    QCoro::Task<> gorselDuzenle(QWidget *baglam);
    QCoro::Task<> fiyatDuzenle(QWidget *baglam, FiyatKartBilgisi bilgi);
    QCoro::Task<> stokHareketi(QWidget *baglam);
    QCoro::Task<> durumDegistir(QWidget *baglam);
    // The settings card's save: checks, then POST "/depo/kart-ayarlar"; true when it was saved.
    // The operation id stays while the values are those of a write whose answer was lost.
    QCoro::Task<bool> ayarlariKaydet(QWidget *baglam, AyarGirdisi girdi);

Q_SIGNALS:
    // The card, the tab, the busy or the changed flag changed.
    void guncellendi();
    // The dialog is to close with this result.
    void kapatIstendi(bool degisti);

private:
    void sessizTazele();
    // Waits for a dialog the card opened: what it saved reloads the card and steps the module's
    // counter (the counter also when the card went meanwhile); with sessizOku a dialog closed
    // without a save still reads the card again, since its write may have lost its answer.
    static QCoro::Task<> pencereyiBekle(QPointer<UrunKartiDenetleyici> ben, QPointer<Kapsayici> oturum,
                                        QCoro::Task<bool> pencere, bool sessizOku);

    Kapsayici &oturum_;
    qint64 kartId_;
    const Arayuz *arayuz_;
    UrunKartiSaglayici::Izleme kart_;
    FiyatKartSaglayici::Izleme fiyat_;
    QPointer<Kapsayici> oturumGozu_;
    int sekme_ = ozet;
    bool mesgul_ = false;
    bool degisti_ = false;
    // The write whose answer was lost: its body and operation id, sent again with the same id.
    QString belirsizAyar_;
    QString belirsizAyarId_;
    QString belirsizDurum_;
    QString belirsizDurumId_;
};

} // namespace tarvix
