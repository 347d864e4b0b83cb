#pragma once

// The client keys that make creating a document, a copy, a revision or a new line safe to repeat:
// one key per intent (a text the caller chooses for one logical write), kept while the write's
// outcome is open and dropped on a definite answer, so a repeat after an uncertain answer sends
// the same "istemci_anahtari" and the server answers with what it made the first time.

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>

namespace tarvix {

class Kapsayici;

// A new client key: a lower-case UUID version 4 from the system's secure generator.
QString tklAnahtarUret();

// Per session: an intent left uncertain by one user never hands its key to the next user's equal
// intent, whose document the server would then answer with.
class TklAnahtarDefteri {
public:
    static constexpr bool kOturumaAit = true;
    using Uretici = QString (*)();

    explicit TklAnahtarDefteri(Uretici uret = nullptr);

    // The intent's key, made and kept now when it has none.
    QString anahtar(const QString &niyet);
    bool var(const QString &niyet) const;
    qsizetype boyut() const;
    // Forgets the intent (a pending line given up, an editor closed).
    void birak(const QString &niyet);
    // After an attempt: the key stays only when the failure, read as a TeklifHata, is uncertain.
    void sonuc(const QString &niyet, const std::exception_ptr &hata);

    // Runs a keyed write with the intent's key; a success forgets the intent, a failure forgets it
    // unless its outcome is open, and is rethrown as it came. The register may go while the write
    // runs (the session ended): what the write finds then is its own copy.
    template <typename T>
    QCoro::Task<T> calistir(QString niyet, std::function<QCoro::Task<T>(QString)> islem) {
        std::shared_ptr<Kayitlar> kayitlar = kayitlar_;
        const QString anahtar = anahtarAl(*kayitlar, niyet);
        std::exception_ptr hata;
        try {
            T sonucu = co_await islem(anahtar);
            kayitlar->anahtarlar.remove(niyet);
            co_return sonucu;
        } catch (...) {
            hata = std::current_exception();
        }
        sonucIsle(*kayitlar, niyet, hata);
        std::rethrow_exception(hata);
    }

private:
    struct Kayitlar {
        QHash<QString, QString> anahtarlar;
        Uretici uret = nullptr;
    };
    static QString anahtarAl(Kayitlar &kayitlar, const QString &niyet);
    static void sonucIsle(Kayitlar &kayitlar, const QString &niyet, const std::exception_ptr &hata);

    std::shared_ptr<Kayitlar> kayitlar_;
};

TklAnahtarDefteri &teklifAnahtarDefteriProvider(Kapsayici &kapsayici);

} // namespace tarvix
