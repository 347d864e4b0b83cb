#pragma once

#include <QString>

#include <functional>
#include <limits>
#include <memory>

namespace tarvix {

class KasaSatisSaati;
class KasaSatisZamanlayici;

// The reader field's text and its timing. A scanner types faster than anyone: from the fourth
// quick change on (under 40 ms apart), a code-like text is taken 250 ms after its last character
// even when no Enter follows; the Enter a scanner sends after a code already taken must not count
// as the empty Enter that opens payment.
class KasaOkuyucuGirdisi {
public:
    static constexpr int kHizliTusMs = 40;
    static constexpr int kOtomatikIslemeMs = 250;
    static constexpr int kEnterKorumaMs = 350;

    // al runs when a scanner's code is due without an Enter.
    KasaOkuyucuGirdisi(KasaSatisSaati &saat, std::function<void()> al);
    ~KasaOkuyucuGirdisi();

    const QString &metin() const { return metin_; }
    // The field's text changed by typing or scanning.
    void degisti(const QString &metin);
    // The controller sets the text (cleared, or a key taken into it); true when it changed.
    bool ayarla(const QString &metin);
    // The text is about to be taken: the pending wait and the burst end. Gives the trimmed text.
    QString alinacak();
    // A code was taken now: an Enter within 350 ms belongs to it.
    void alindi();
    // Whether an Enter on an empty field now is the cashier's (and opens payment).
    bool bosEnterGecerli() const;
    // Drops a pending automatic take.
    void durdur();

private:
    KasaSatisSaati &saat_;
    std::unique_ptr<KasaSatisZamanlayici> zamanlayici_;
    std::function<void()> al_;
    QString metin_;
    qint64 sonDegisim_ = std::numeric_limits<qint64>::min() / 2;
    qint64 sonAlinan_ = std::numeric_limits<qint64>::min() / 2;
    int hizliSayi_ = 0;
};

} // namespace tarvix
