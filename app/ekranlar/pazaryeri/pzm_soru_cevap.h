#pragma once

// The logic of one question's detail without a window: its read, the answer text with its AI
// mark, the length rule of the server's limits, the AI draft and the answer's write. The answer
// goes on the hub's uncertain-write flow; the flow is made anew (with a new id) whenever the
// text changes, and only the same text is resent under the same id. The status check reads the
// question back: it counts as answered only when the stored answer is the text sent. Each attempt
// is kept in the user's private pending file before it goes, so an answer whose outcome a crash
// left open comes back, open under its id, when the question is shown again.

#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/ekranlar/pazaryeri/pzm_yazma_akisi.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace tarvix {

class BekleyenYazmalar;
class Kapsayici;
class PzmIstemci;

// The check of a sent answer: the question read again shows exactly that text, trimmed.
QCoro::Task<PzmKontrol> pzmCevapKontrol(PzmIstemci istemci, QString kanal, qint64 id, QString gonderilen);
// "Cevap 10–2000 karakter olmalı (şu an 9)." for a trimmed answer outside the limits, else none.
std::optional<QString> pzmCevapUzunlukHatasi(const QString &cevap, qint64 enAz, qint64 enCok);

class PzmSoruCevapDenetleyici : public QObject {
    Q_OBJECT
public:
    using Akis = PzmYazmaAkisi<PzmSoruCevabi>;
    // What pressing the reply button leads to.
    enum class Adim { hicbiri, uzunlukHatasi, onayGerekli, ayniIstek };

    // bekleyen: the pending file; unset, the signed-in user's file of the hub.
    PzmSoruCevapDenetleyici(Kapsayici &oturum, QString kanal, qint64 soruId, bool duzenleyebilir,
                            QObject *ust = nullptr, std::shared_ptr<BekleyenYazmalar> bekleyen = {});
    ~PzmSoruCevapDenetleyici() override;

    const QString &kanal() const { return kanal_; }
    qint64 soruId() const { return soruId_; }
    bool duzenleyebilir() const { return duzenleyebilir_; }

    // The detail's read.
    const SaglayiciDurumu<PzmSoruDetayi> &durum() const { return izleme_.durum(); }
    const PzmSoruDetayi *detay() const;
    void tekrarDene();

    const QString &metin() const { return metin_; }
    // A typed text; emptying the field clears the AI mark.
    void metinYaz(const QString &metin);
    bool ai() const { return ai_; }
    const QString &not_() const { return not__; }
    bool taslakta() const { return taslakta_; }
    Akis *akis() const { return akis_; }
    const QString &sonGonderilen() const { return sonGonderilen_; }

    // The form shows while the question waits or its answer was refused.
    bool formGorunur() const;
    // A send or a check runs.
    bool mesgul() const;
    bool bitti() const;
    bool alanAcik() const { return duzenleyebilir_ && !mesgul() && !bitti(); }
    bool cevaplaAcik() const;
    QString cevaplaEtiketi() const;
    QString cevaplaIpucu() const;

    // What the reply button would do now, and the length error's text when that is the step.
    Adim adim(QString *uzunlukMetni = nullptr) const;
    // Sends: a new flow (the caller has confirmed) or the same request again. Gives the toast
    // text on success, else empty.
    QCoro::Task<QString> gonder();
    QCoro::Task<> kontrolEt();
    QCoro::Task<> taslakAl();

Q_SIGNALS:
    void guncellendi();

private:
    // The flow of one text, on the pending file under the question's key.
    void akisKur(const QString &cevap, bool ai);

    Kapsayici &oturum_;
    QString kanal_;
    qint64 soruId_;
    bool duzenleyebilir_;
    PzmSoruDetaySaglayici::Izleme izleme_;
    QString metin_;
    bool ai_ = false;
    QString not__;
    bool taslakta_ = false;
    QPointer<Akis> akis_;
    QString sonGonderilen_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
};

} // namespace tarvix
