#pragma once

// The account form's logic without its drawing: loading and filling, the dirty flag, the guard
// on leaving, the taxpayer lookup and the save with its status requests, toast and route.
//
// The form's body shows `degerler()` and hands every edit back through `degerleriAyarla` (the
// whole values, read from its controls: the shipping address empty while its switch is off). When
// the controller itself changes the values (filling after a load, the lookup filling empty
// fields) it emits `degerlerDegisti`, and the body puts them into its controls without handing
// them back. `degisti` asks for a redraw of the rest of the state (errors, tab, messages, lookup
// line, load state); `kirliDegisti` alone tells the bottom bar's indicator.
//
// A new account is created on the shared uncertain-write flow (cari_yeni_kayit.h): while its
// outcome is open the screen shows the band with its three ways on (read it back, count it
// stored, send the same body again under the same id) and holds the form; a create found stored
// is that account: the form leaves for its detail as after a save.

#include "app/ekranlar/cari/cari_form_mantigi.h"
#include "app/ekranlar/cari/cari_veri.h"
#include "app/ekranlar/cari/cari_yeni_kayit.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;
class CariFormSecenekSaglayici;
class DpxFormDurumu;
class FormBekcisi;
struct CariFormSecenekleri;
struct MukellefBilgisi;

class CariFormDenetleyici : public QObject {
    Q_OBJECT
public:
    // The lookup line's tones.
    static inline const QString kSoluk = QStringLiteral("muted");
    static inline const QString kUyari = QStringLiteral("warning");
    static inline const QString kBasari = QStringLiteral("success");
    static inline const QString kHata = QStringLiteral("error");

    // id above 0 edits that account, else a new one of type tip. baglam: the widget the form's
    // dialogs and toasts show over (the screen). Loads at once.
    CariFormDenetleyici(Kapsayici &kapsayici, qint64 id, QString tip, QWidget *baglam,
                        QObject *ust = nullptr);
    ~CariFormDenetleyici() override;

    qint64 id() const { return id_; }
    bool yeni() const { return id_ < 1; }
    // Where the header's arrow and "Vazgeç" lead: the account's detail, or the list for a new one.
    QString geriRota() const;
    // The route the form was opened on; a dirty form holds the shell there (a guard on the route).
    const QString &rota() const { return rota_; }

    // Load state: the values are not there until the form is filled.
    bool dolduruldu() const { return ilk_.has_value(); }
    const std::optional<CariFormDegerleri> &ilkDegerler() const { return ilk_; }
    const std::optional<CariDetay> &detay() const { return detay_; }
    const std::optional<QString> &yuklemeHatasi() const { return yuklemeHatasi_; }

    const CariFormDegerleri &degerler() const { return degerler_; }
    bool aktif() const { return aktif_; }
    int sekme() const { return sekme_; }
    const CariHatalar &hatalar() const { return hatalar_; }
    const std::optional<QString> &formMesaji() const { return formMesaji_; }
    // A save runs (the busy flag of the page's state; none before the page is there).
    bool kaydediliyor() const;
    bool kirli() const { return kirli_; }
    // The form is being left (saved, or the user agreed to leave it): no move is held any more.
    bool ayriliyor() const;

    bool sorguKapali() const { return sorguKapali_; }
    bool sorgulaniyor() const { return sorgulaniyor_; }
    const QString &sorguMetni() const { return sorguMetni_; }
    const QString &sorguTonu() const { return sorguTonu_; }
    // The options the form shows, while they are loaded (none until then and after a failure).
    const CariFormSecenekleri *secenekler() const;

    // The body's edits: the whole values as its controls now read. A text field that changed
    // loses its error (the short name also the server's "ad").
    void degerleriAyarla(const CariFormDegerleri &degerler);
    // The status choice; not part of the values, it is saved by requests of its own.
    void aktifAyarla(bool aktif);
    void sekmeAyarla(int sekme);

    // The tax number field lost the focus: a lookup when it holds 10 or 11 digits.
    void vergiNoBirakildi();
    // zorla: the "Sorgula" button, which asks again for the same digits and says why it cannot.
    void vknSorgula(bool zorla = false);
    // The page's state (its frame's), which the saves run on; given once the page is made.
    void durumAyarla(DpxFormDurumu *durum);
    // Ctrl+S and the save button; one save at a time.
    void kaydet();
    // The header's arrow and "Vazgeç": asks first when the form is dirty.
    void vazgec();
    // Loads the account again after a failed load ("Tekrar dene").
    void yukle();

    // The new account's create is open (sent, its outcome unknown): the band shows bantMetni().
    bool belirsiz() const;
    const QString &bantMetni() const { return bantMetni_; }
    // The read-back found no such account and the band said so: the form may be edited again.
    bool yoklukGoruldu() const;
    // A question or a send of the open create runs.
    bool bantMesgul() const;
    // The band's ways on.
    void durumuSor();
    void kaydedildiSay();
    void tekrarDene();
    // The create's flow (none for an edit).
    CariYeniAkisi *yeniAkisi() const { return akis_; }

Q_SIGNALS:
    void degisti();
    void degerlerDegisti();
    void kirliDegisti(bool kirli);

private:
    QCoro::Task<> yukleGorevi();
    QCoro::Task<> sorguGorevi(bool zorla);
    QCoro::Task<> kaydetGorevi();
    QCoro::Task<> vazgecGorevi();
    QCoro::Task<> durumuSorGorevi();
    QCoro::Task<> kaydedildiSayGorevi();
    QCoro::Task<> tekrarDeneGorevi();
    // The one editor save of the account (a plain request, or a step of the create's flow): the
    // stored account, or none with the form told why (a refusal under its fields and on its tab,
    // the flow's word, the band's text while the create is open).
    QCoro::Task<std::optional<CariDetay>>
    gonder(std::function<QCoro::Task<std::optional<CariDetay>>()> yazma);
    // After the account is stored (saved, or an open create found stored): the status, the
    // lists, the toast and the detail screen. The status and the lists' refresh go also when the
    // form has gone meanwhile: the user chose them together with what was saved.
    static QCoro::Task<> kaydedildi(QPointer<CariFormDenetleyici> ben, QPointer<Kapsayici> kapsayici,
                                    QPointer<QWidget> baglam, CariDetay kayitli, bool yeniKayit, bool aktif);
    void reddiGoster(const CariHata &h);

    void doldur(CariFormDegerleri degerler, bool aktif);
    bool durumDegisti() const;
    bool hesaplaKirli() const;
    void kirliyiGuncelle();
    void sorguDurum(const QString &ton, const QString &metin);
    void mukellefiYaz(const MukellefBilgisi &bilgi);

    QPointer<Kapsayici> kapsayici_;
    const qint64 id_;
    const QString tip_;
    QPointer<QWidget> baglam_;
    QString rota_;

    std::optional<CariFormDegerleri> ilk_;
    std::optional<CariDetay> detay_;
    std::optional<QString> yuklemeHatasi_;
    CariFormDegerleri degerler_;
    bool aktif_ = true;
    int sekme_ = cari_sekme::kimlik;
    CariHatalar hatalar_;
    std::optional<QString> formMesaji_;
    QPointer<DpxFormDurumu> durum_;
    bool kirli_ = false;
    // The leave guard on the selected route while the form is dirty.
    FormBekcisi *bekci_;

    bool sorguKapali_ = false;
    bool sorgulaniyor_ = false;
    QString sorguMetni_;
    QString sorguTonu_ = kSoluk;
    QString sonSorgulanan_;

    struct Secenekler;
    std::unique_ptr<Secenekler> secenekler_;

    CariYeniAkisi *akis_ = nullptr;
    QString bantMetni_;
};

} // namespace tarvix
