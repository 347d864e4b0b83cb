#pragma once

// The employee form (the fields of a new or an existing person in their sections, the personal
// data block or the strip that says why it is absent, the department and position pickers) and
// the new-staff window that hosts it: saved on the staff write flow under one request id while
// the input stays the same, so a second "Personeli Ekle" after a lost answer makes no second
// person; the window closes with the new person's id.

#include "app/ekranlar/personel/personel_form_verisi.h"
#include "app/ekranlar/personel/personel_veri.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxAlan;
class DpxFormPenceresi;
class DpxGirdi;
class Kapsayici;
class PrTarihAlani;
template <class T> class DpxSecici;

class PersonelFormu : public QWidget {
    Q_OBJECT
public:
    PersonelFormu(const std::optional<PersonelKarti> &kart, PersonelSecenekleri secenekler,
                  const PersonelIzinleri &izin, QWidget *ust = nullptr);

    // The fields as typed, ready for the checks and the body.
    PersonelFormVerisi verisi() const;
    // The input differs from what the form was filled with.
    bool kirli() const { return verisi() != ilk_; }
    bool yazabilir() const { return yazabilir_; }
    // The fields by key, for the host's error placement.
    QList<std::pair<QString, DpxAlan *>> alanlar() const { return alanlar_; }
    // The department chosen: a position of another department goes.
    void departmanSec(std::optional<qint64> id);
    // The warning under the fields (a refused or open save), none to take it away.
    void uyariAyarla(const std::optional<QString> &metin);
    std::optional<QString> uyari() const;

Q_SIGNALS:
    void degisti();

private:
    DpxAlan *alan(const QString &etiket, const QString &anahtar, QWidget *girdi, bool zorunlu = false);
    DpxGirdi *girdi(const QString &metin, const QString &ipucu, bool saltOkunur, bool mono = false);
    void pozisyonlariKur();

    PersonelSecenekleri secenekler_;
    PersonelFormVerisi ilk_;
    bool yazabilir_;
    QList<std::pair<QString, DpxAlan *>> alanlar_;
    DpxGirdi *ad_, *soyad_, *eposta_, *telefon_, *sicil_;
    DpxGirdi *tc_ = nullptr, *iban_ = nullptr, *adres_ = nullptr;
    DpxGirdi *acil_, *not_;
    PrTarihAlani *iseGiris_, *dogum_ = nullptr;
    DpxSecici<qint64> *departman_, *pozisyon_;
    std::optional<qint64> departmanId_, pozisyonId_;
    QWidget *uyariYeri_;
    QString uyari_;
};

// Opens the new-staff window over baglam's window: the new person's id when it was saved, none
// when the window closed without.
QCoro::Task<std::optional<qint64>> yeniPersonelPenceresi(QWidget *baglam, Kapsayici &oturum,
                                                         PersonelIzinleri izin,
                                                         PersonelSecenekleri secenekler);

// The save of the new-staff window: checks, then the body on the write flow; the window shows
// the field errors, the general error, the busy state, and closes with the id once stored. An
// open outcome says the person may already exist and reloads the lists; the same input goes
// again under the same request id.
class YeniPersonelKaydi : public QObject {
    Q_OBJECT
public:
    static inline const QString kBelkiVar = QStringLiteral(
        "Kayıt sonucu belirsiz: personel eklenmiş olabilir. Listeyi kontrol edin; aynı bilgilerle "
        "yeniden kaydetmek çift kayıt oluşturmaz.");

    YeniPersonelKaydi(Kapsayici &oturum, PersonelFormu *form, DpxFormPenceresi *pencere);
    void _kaydet();
    bool kaydediyor() const { return kaydediyor_; }

private:
    QCoro::Task<> gonder(PersonelFormVerisi v);

    Kapsayici &oturum_;
    QPointer<PersonelFormu> form_;
    QPointer<DpxFormPenceresi> pencere_;
    bool kaydediyor_ = false;
};

} // namespace tarvix
