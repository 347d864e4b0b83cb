#pragma once

#include "app/ekranlar/personel/organizasyon_ortak.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"

#include <QString>

#include <algorithm>
#include <exception>
#include <optional>

class QGridLayout;
class QVBoxLayout;

namespace tarvix {

class DpxAlan;
class DpxDugme;
class DpxGirdi;
class FormBekcisi;
struct PersonelIzinleri;

// The kind of record a view lists: its name ("Departman") that every caption, error and question
// of the view is made of, the word of its widgets' object names ("departman"), its tab and web
// panel page ("departmanlar"), and the add card's name placeholder.
struct OrgTuru {
    QString ad;
    QString kod;
    QString sekme;
    QString adIpucu;
};

// The frame the departments and positions views share: the status card until a list is in, the
// add card (with the create right) beside or over the list card, one row edited in place by its
// name and its own fields, the add on the staff write flow and an edit or a delete (asked first)
// reported by the write flow. A view draws its list and its extra fields, and says what each
// write sends.
class OrgGorunumu : public PersonelIskelet {
    Q_OBJECT
public:
    OrgGorunumu(Kapsayici &oturum, OrgTuru tur, QWidget *ust = nullptr);
    ~OrgGorunumu() override;

    void _ekle();
    void _duzenKaydet();

    std::optional<qint64> duzenlenen() const { return duzenlenen_; }
    FormBekcisi &bekci() const { return *bekci_; }

protected:
    // Draws the whole view again from the current reads.
    virtual void ciz() = 0;
    // The add card's fields under the name, and their pointers dropped when the card goes.
    virtual void ekleAlanlariniKur(QVBoxLayout *d) = 0;
    virtual void ekleAlanlariniBirak() {}
    // What the add (no id) or the edited row sends, and the add card's fields emptied after a
    // stored add.
    virtual PrYazim yazim(std::optional<qint64> id, const QString &ad) const = 0;
    virtual void ekleTemizle() = 0;

    // The status card in place of the body (no error while loading).
    void durumKartiKoy(std::exception_ptr hata);
    // With a list in: the add card and the list's holder, made again when the create right moved;
    // false when they stood already.
    bool cerceveKur(const PersonelIzinleri &izin);
    // An edited row stays in edit mode through reloads while its record is listed.
    template <class Kayitlar> void duzenleneniTut(const Kayitlar &kayitlar) {
        if (duzenlenen_ && std::none_of(kayitlar.begin(), kayitlar.end(),
                                        [this](const auto &k) { return k.id == *duzenlenen_; }))
            duzenlenen_.reset();
    }
    void duzenBasla(qint64 id, const QString &ad);
    bool duzenAdiDegisti() const { return duzenAd_ != duzenIlkAd_; }
    bool yeniAdYazili() const;

    // The list's body on govde: the empty text (and none) when there is nothing to list, else the
    // grid with the columns' captions in its first row. Then the edited row's name field and
    // buttons, a listed row's pen and trash (or the lock with its reason), and the list card put
    // in its holder in place of the last one.
    struct Sutun {
        QString baslik; // none: no caption (the row buttons' column)
        int esneme = 0;
        int enAzGenislik = 0;
        bool sag = false;
    };
    static QGridLayout *listeTablosu(QWidget *govde, bool bos, const QString &bosMetin,
                                     const QList<Sutun> &sutunlar);
    DpxGirdi *duzenAdGirdisi(QWidget *ust);
    QWidget *duzenDugmeleri(QWidget *ust);
    QWidget *satirEylemleri(const PersonelIzinleri &izin, const QString &kilit, std::function<void()> duzenle,
                            std::function<void()> sil, QWidget *ust);
    void listeKartiKoy(QWidget *govde, Ikon simge, const QString &baslik, qsizetype adet, QWidget *ek,
                       int enAzGenislik);
    QCoro::Task<> silGonder(QString ad, PrYazim silme);

    Kapsayici &oturum_;
    PersonelSecenekSaglayici::Izleme secenek_;
    FormBekcisi *bekci_;
    QWidget *listeYeri_ = nullptr;
    DpxGirdi *yeniAd_ = nullptr;

private:
    QWidget *ekleKartiKur();
    QCoro::Task<> ekleGonder(PrYazim yazim);
    QCoro::Task<> duzenGonder(qint64 id, PrYazim yazim);

    OrgTuru tur_;
    QWidget *govde_;
    QWidget *duzen_ = nullptr;
    std::optional<bool> duzenOlustur_;

    DpxAlan *yeniAdAlani_ = nullptr;
    DpxDugme *ekleDugmesi_ = nullptr;
    bool ekleniyor_ = false;

    std::optional<qint64> duzenlenen_;
    QString duzenAd_;
    QString duzenIlkAd_;
    bool duzenKaydediliyor_ = false;
};

} // namespace tarvix
