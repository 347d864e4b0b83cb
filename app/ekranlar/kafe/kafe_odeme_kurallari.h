#pragma once

// The payment window's rules without a window: how a keypad key changes an amount text, which
// banknotes to offer, the per-person share, and the form itself (its payment lines, the active
// line, the keypad target, the received cash) with every line operation and the validation that
// turns the lines into the close's payments. The window draws this state and calls these
// operations; tests drive them as tables.

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The new text of an amount field after a keypad key ("0"…"9", "00", ",", "sil", "temizle"); when
// replace is set a digit or comma key starts the text afresh. At most seven digits before the
// comma and two after it.
QString kafeTusUygula(const QString &metin, const QString &tus, bool degistir);

// At most five whole lira amounts above the amount, ascending: the banknotes and the next round
// sums a guest may hand over.
QList<int> kafeHizliNakit(double tutar);

// Each person's share and the last person's, which takes the odd kuruş.
std::pair<double, double> kafeKisiBasi(int kisi, double tutar);

enum class KafeOdemeHedefi { tutar, alinan };

struct KafeOdemeSatiri {
    KafeOdemeYontemi yontem = KafeOdemeYontemi::nakit;
    QString tutar; // as typed; empty or unreadable counts as 0
    QString cariId;
    QString cariAdi;

    double tutarSayi() const;
    bool operator==(const KafeOdemeSatiri &) const = default;
};

// What validation gives: the first message, or the payments in line order.
struct KafeOdemeDogrulama {
    std::optional<QString> hata;
    QList<KafeOdeme> odemeler;
};

// Which of its views the window shows.
enum class KafeOdemeGorunumu { form, gonderiliyor, sonuc, belirsiz, digerBelirsiz };
KafeOdemeGorunumu kafeOdemeGorunumuSec(KafeAkisAsamasi asama, bool buAkis, bool buradaGonderildi,
                                       bool digeriDeniyor);

class KafeOdemeFormu {
public:
    static constexpr int kEnCokSatir = 10;
    static const QList<KafeOdemeYontemi> &yontemler();

    KafeOdemeFormu(double odenecek, std::optional<KafeOdemeYontemi> ilk);
    // A form with these lines as they stand (at least one), the first active.
    static KafeOdemeFormu satirlarla(double odenecek, QList<KafeOdemeSatiri> satirlar, QString alinan = {});

    double odenecek() const { return odenecek_; }
    const QList<KafeOdemeSatiri> &satirlar() const { return satirlar_; }
    int aktif() const { return aktif_; }
    const KafeOdemeSatiri &aktifSatir() const { return satirlar_.at(aktif_); }
    KafeOdemeHedefi hedef() const { return hedef_; }
    bool degistir() const { return degistir_; }
    const QString &alinan() const { return alinan_; }
    const std::optional<QString> &hata() const { return hata_; }

    // While locked (a payment sending or uncertain, or all complimentary) no input is taken.
    void kilitAyarla(bool kilitli) { kilitli_ = kilitli; }
    bool kilitli() const { return kilitli_ || tamamiIkram(); }

    double girilen() const;
    double kalan() const;
    bool tamamiIkram() const;
    // The first cash line, or -1.
    int nakitSatiri() const;
    double paraUstuTahmini() const;
    std::optional<double> alinanSayi() const;
    // Whether the keypad writes into the received-cash field.
    bool alinanaYazar() const;
    QString satirAltMetni(int i) const;

    // ---- Line operations ----
    void satirSec(int i);
    void tekYontem(KafeOdemeYontemi yontem);
    void yontemDegistir(KafeOdemeYontemi yontem);
    // A method card: all in one with one line, else a change of the active line's method.
    void yontemKarti(KafeOdemeYontemi yontem);
    bool satirEklenebilir() const { return !kilitli() && satirlar_.size() < kEnCokSatir; }
    void satirEkle();
    void satirSil(int i);
    void cariSec(int i, qint64 id, const QString &ad);
    void tus(const QString &kod);
    void hedefSec(KafeOdemeHedefi hedef);
    // A quick-cash button; none is "Tam".
    void hizliNakit(std::optional<double> deger);
    void tutarYazildi(const QString &metin);
    void alinanYazildi(const QString &metin);
    // The server's new total (an amount that changed): one line takes it.
    void odenecekDegisti(double toplam);
    void hataAyarla(std::optional<QString> hata) { hata_ = std::move(hata); }

    KafeOdemeDogrulama dogrula() const;

private:
    KafeOdemeHedefi yontemHedefi(KafeOdemeYontemi yontem) const;

    double odenecek_;
    QList<KafeOdemeSatiri> satirlar_;
    int aktif_ = 0;
    KafeOdemeHedefi hedef_ = KafeOdemeHedefi::tutar;
    bool degistir_ = true;
    QString alinan_;
    std::optional<QString> hata_;
    bool kilitli_ = false;
};

} // namespace tarvix
