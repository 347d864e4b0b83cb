#pragma once

// The employee form (the fields of a new or an existing person in their sections, the personal
// data block or the strip that says why it is absent, the department and position pickers) and
// the new-staff window that hosts it: saved on the staff write flow under one request id while
// the input stays the same, so a second "Personeli Ekle" after a lost answer makes no second
// person; the window closes with the new person's id. The form keeps its fields, its busy save and
// its warning in its host's editor state: the window's, or the card's it stands in on a person's
// tab (DpxFormKarti).

#include "app/ekranlar/personel/personel_form_verisi.h"
#include "app/ekranlar/personel/personel_veri.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxAlan;
class DpxFormDurumu;
class DpxFormKarti;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;
class PrTarihAlani;
template <class T> class DpxSecici;

class PersonelFormu : public QWidget {
    Q_OBJECT
public:
    static inline const QString kBelkiVar = QStringLiteral(
        "Kayıt sonucu belirsiz: personel eklenmiş olabilir. Listeyi kontrol edin; aynı bilgilerle "
        "yeniden kaydetmek çift kayıt oluşturmaz.");

    // durum: the window's editor state; none, the form stands in an editor card of its own.
    PersonelFormu(const std::optional<PersonelKarti> &kart, PersonelSecenekleri secenekler,
                  const PersonelIzinleri &izin, QWidget *ust = nullptr, DpxFormDurumu *durum = nullptr);

    // The fields as typed, ready for the checks and the body.
    PersonelFormVerisi verisi() const;
    // The input differs from what the form was filled with.
    bool kirli() const { return verisi() != ilk_; }
    bool yazabilir() const { return yazabilir_; }
    // The card the form stands in (its save button, its Esc); none in the window.
    DpxFormKarti *kart() const { return kart_; }
    // The department chosen: a position of another department goes.
    void departmanSec(std::optional<qint64> id);
    // Checks, then the body on the staff write flow (the same input after an open outcome goes
    // under the same request id): the person's id once stored, with a toast and a reload of the
    // staff reads; else the errors under their fields and the warning ("sicil" under "sicil_no";
    // an open outcome of a new person says it may already exist, and the lists reload). Nothing
    // while a save runs.
    QCoro::Task<std::optional<qint64>> _kaydet(Kapsayici &oturum);
    bool kaydediyor() const;
    // The input is locked: a new person's save ended open.
    bool kilitli() const { return kilitli_; }
    // The errors under their fields, every other field's taken away; those no field took.
    PrAlanHatalari alanHatalariAyarla(const PrAlanHatalari &hatalar);
    // The warning under the fields (a refused or open save), none to take it away.
    void uyariAyarla(const std::optional<QString> &metin);
    std::optional<QString> uyari() const;

Q_SIGNALS:
    void degisti();

private:
    DpxAlan *alan(const QString &etiket, const QString &anahtar, QWidget *girdi, bool zorunlu = false);
    DpxGirdi *girdi(const QString &metin, const QString &ipucu, bool saltOkunur, bool mono = false);
    void pozisyonlariKur();
    void girdileriKilitle();

    PersonelSecenekleri secenekler_;
    PersonelFormVerisi ilk_;
    bool yazabilir_;
    DpxFormKarti *kart_ = nullptr;
    DpxFormDurumu *formDurumu_ = nullptr;
    DpxGirdi *ad_, *soyad_, *eposta_, *telefon_, *sicil_;
    DpxGirdi *tc_ = nullptr, *iban_ = nullptr, *adres_ = nullptr;
    DpxGirdi *acil_, *not_;
    PrTarihAlani *iseGiris_, *dogum_ = nullptr;
    DpxSecici<qint64> *departman_, *pozisyon_;
    std::optional<qint64> departmanId_, pozisyonId_;
    bool kilitli_ = false;
};

// Opens the new-staff window over baglam's window: the new person's id when it was saved, none
// when the window closed without.
QCoro::Task<std::optional<qint64>> yeniPersonelPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                         PersonelIzinleri izin,
                                                         PersonelSecenekleri secenekler);

// The new-staff window's save: the form's, the window busy meanwhile and closed with the id.
class YeniPersonelKaydi : public QObject {
    Q_OBJECT
public:
    YeniPersonelKaydi(Kapsayici &oturum, PersonelFormu *form, DpxFormPenceresi *pencere);
    void _kaydet();

private:
    QCoro::Task<> gonder();

    Kapsayici &oturum_;
    QPointer<PersonelFormu> form_;
    QPointer<DpxFormPenceresi> pencere_;
};

} // namespace tarvix
