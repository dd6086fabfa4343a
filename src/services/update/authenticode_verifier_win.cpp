/*
 * Marks a downloaded file as coming from the internet and decides whether Windows accepts its code
 * signature and signer. The signature check leaves state open in WinTrust; the signer's
 * certificate is read out of that state and its name compared with publisher_, and only then is
 * the state closed. An answer from refusal is the reason not to run the file, and an empty one
 * means both steps passed.
 */
#include "services/update/authenticode_verifier_win.h"

// clang-format off
#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
// clang-format on

#include <iterator>
#include <string>

namespace orvane {

AuthenticodeVerifier::AuthenticodeVerifier(QString publisher)
    : publisher_(std::move(publisher)) {}

void AuthenticodeVerifier::markDownloaded(const QString &path, const QUrl &source) {
    // The Mark of the Web: an alternate data stream that SmartScreen and the shell read.
    const std::wstring stream = (path + QStringLiteral(":Zone.Identifier")).toStdWString();
    HANDLE file = CreateFileW(stream.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // The mark is best effort: a file system without alternate streams, such as FAT, fails here
    // and the caller is not told.
    if (file == INVALID_HANDLE_VALUE)
        return;
    // User info and query are left out, so credentials or tokens in the address are not stored
    // beside the file.
    const QByteArray text = "[ZoneTransfer]\r\nZoneId=3\r\nHostUrl=" +
                            source.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8() +
                            "\r\n";
    DWORD written = 0;
    WriteFile(file, text.constData(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::optional<QString> AuthenticodeVerifier::refusal(const QString &path) {
    const std::wstring file = path.toStdWString();
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();

    WINTRUST_DATA data{};
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &fileInfo;
    // VERIFY keeps the provider state in hWVTStateData for the signer lookup below, which obliges
    // the CLOSE call at the end.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    std::optional<QString> refusal;
    if (status != ERROR_SUCCESS) {
        // Failure codes are negative as LONG; the unsigned cast prints TRUST_E_NOSIGNATURE as
        // 0x800b0100.
        refusal = QStringLiteral("no valid code signature (0x%1)")
                      .arg(quint32(status), 8, 16, QLatin1Char('0'));
    } else {
        QString signer;
        CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        CRYPT_PROVIDER_SGNR *sgnr =
            provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        // Entry 0 of the chain is the signer's own certificate, not its issuer.
        if (sgnr && sgnr->csCertChain > 0 && sgnr->pasCertChain[0].pCert) {
            wchar_t name[512] = {};
            CertGetNameStringW(sgnr->pasCertChain[0].pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0,
                               nullptr, name, DWORD(std::size(name)));
            signer = QString::fromWCharArray(name);
        }
        // The match is exact and case-sensitive. Without a readable certificate the signer stays
        // empty and fails against a non-empty publisher.
        if (signer != publisher_)
            refusal = QStringLiteral("signed by \"%1\", not by the publisher").arg(signer);
    }
    // Runs on both paths and frees the state that provider and sgnr point into, so neither may be
    // used afterwards.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return refusal;
}

} // namespace orvane
