#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <string>

#include "services/loopback_listener.h"

namespace aisle {

/// An https server on 127.0.0.1 whose certificate it signed itself, made afresh for each server: nobody trusts it
/// unless told to. It answers every request with 200 and the same body.
class SelfSignedTlsServer {
 public:
  explicit SelfSignedTlsServer(std::string body) : m_Body(std::move(body)) {
    // A client that drops the handshake must not end the test with a broken pipe.
    std::signal(SIGPIPE, SIG_IGN);
    MakeCertificate();
    m_Context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(m_Context, m_Certificate);
    SSL_CTX_use_PrivateKey(m_Context, m_Key);
    m_Listener = std::make_unique<LoopbackListener>([this](int client) { Serve(client); });
  }
  SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
  SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;
  ~SelfSignedTlsServer() {
    m_Listener->Stop();
    SSL_CTX_free(m_Context);
    X509_free(m_Certificate);
    EVP_PKEY_free(m_Key);
  }

  std::string Address() const { return "https://127.0.0.1:" + std::to_string(m_Listener->Port()) + "/"; }
  /// The certificate, for a client that is to trust it.
  std::string CertificatePem() const {
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, m_Certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(out, &data);
    std::string pem(data, static_cast<size_t>(size));
    BIO_free(out);
    return pem;
  }
  /// Connections that came, and requests that were answered after a completed handshake.
  int Connections() const { return m_Connections; }
  int Answered() const { return m_Answered; }

 private:
  void MakeCertificate() {
    m_Key = EVP_EC_gen("P-256");
    m_Certificate = X509_new();
    X509_set_version(m_Certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(m_Certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(m_Certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(m_Certificate), 3600);
    X509_set_pubkey(m_Certificate, m_Key);
    X509_NAME* name = X509_get_subject_name(m_Certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(m_Certificate, name);
    // The right address, so that only the signature can make a client refuse it.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, m_Certificate, m_Certificate, nullptr, nullptr, 0);
    if (X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")) {
      X509_add_ext(m_Certificate, names, -1);
      X509_EXTENSION_free(names);
    }
    X509_sign(m_Certificate, m_Key, EVP_sha256());
  }

  void Serve(int client) {
    ++m_Connections;
    timeval timeout{.tv_sec = 5, .tv_usec = 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    SSL* tls = SSL_new(m_Context);
    SSL_set_fd(tls, client);
    if (SSL_accept(tls) == 1) {
      char buffer[4096];
      if (SSL_read(tls, buffer, sizeof buffer) > 0) {
        const std::string reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(m_Body.size()) +
            "\r\nConnection: close\r\n\r\n" + m_Body;
        SSL_write(tls, reply.data(), static_cast<int>(reply.size()));
        ++m_Answered;
      }
      SSL_shutdown(tls);
    }
    ERR_clear_error();
    SSL_free(tls);
    close(client);
  }

  std::string m_Body;
  EVP_PKEY* m_Key = nullptr;
  X509* m_Certificate = nullptr;
  SSL_CTX* m_Context = nullptr;
  std::atomic<int> m_Connections{0};
  std::atomic<int> m_Answered{0};
  std::unique_ptr<LoopbackListener> m_Listener;  ///< Made once the certificate is, since it serves at once.
};

}  // namespace aisle
